/*
 * Reports the events of a remote seat on the bus, marked as not the local player's. The overrides
 * for finished orders and dishes leave out the base versions, so they neither change the score nor
 * generate an order.
 */
#include "gridmatch/seats/network_human.h"

#include "engine/engine.h"
#include "gridmatch/customers/consumer.h"
#include "gridmatch/customers/order_events.h"
#include "gridmatch/recipes/recipe_events.h"

REGISTER(NetworkHuman, Player) {}

void NetworkHuman::StartMatch() {
  // Gives every customer an order, which must exist before it can be announced.
  Player::StartMatch();
  AnnounceOrders(false);
}

void NetworkHuman::OrderComplete(Ref<Consumer> consumer) {
  EventManager::Raise(OrderComplete_Event(false, consumer));
  EventManager::Raise(OrderGenerated_Event(false, consumer->Order()));
}

void NetworkHuman::OnOrderExpired(Ref<Consumer> consumer) {
  EventManager::Raise(OrderExpired_Event(false, consumer));
  EventManager::Raise(OrderGenerated_Event(false, consumer->Order()));
}

void NetworkHuman::OnRecipeComplete(int, int, RecipePtr recipe) {
  EventManager::Raise(RecipeComplete_Event(false, std::move(recipe)));
}

void NetworkHuman::OnActivation() { Log::Info("[NetworkHuman] Active"); }

void NetworkHuman::OnDeactivation() { Log::Info("[NetworkHuman] Inactive"); }
