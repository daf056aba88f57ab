/*
 * Runs one side of a match by reacting to its customers. SetObjects must come first: it supplies
 * the customers, the order factory and the distributer, and subscribes to the customers'
 * callbacks. StartMatch then zeroes the score and hands out orders, and each finished or expired
 * order leads to a new one. The base Player scores dish by dish, while PaidByOrderPlayer holds the
 * score back until Settle.
 */
#include "gridmatch/seats/player.h"

#include "engine/engine.h"
#include "gridmatch/customers/consumer.h"
#include "gridmatch/customers/order_events.h"
#include "gridmatch/customers/order_factory.h"
#include "gridmatch/recipes/recipe.h"
#include "gridmatch/recipes/recipe_events.h"
#include "gridmatch/recipes/recipe_extension.h"
#include "gridmatch/seats/player_object_references.h"

REGISTER(Player) { FIELDS(sceneObjectReferences, OnInvalidTap, OnValidTap); }

void Player::SetScore(int value) {
  // The exchange stores the new score and returns the old one: going from 30 to 45 reports 15.
  const int change = value - std::exchange(score, value);
  OnScoreChanged(this, change);
}

void Player::SetIsActive(bool active) {
  // The hooks run only on a real change and before isActive is written, so IsActive still gives
  // the old state inside them.
  if (active && !isActive) OnActivation();
  if (!active && isActive) OnDeactivation();
  isActive = active;
  OnActiveStateChanged();
}

void Player::SetObjects(Ref<GameplayGrid> matchGrid, RefList<Consumer> customers, RefList<Assembly> plates,
                        RefList<IngredientPreparator> itemStations, RefList<RecipePreparator> recipeStations,
                        std::shared_ptr<IOrderFactory> orders, std::shared_ptr<OrderDistributerBase> routing) {
  canInteract = true;
  grid = matchGrid;
  consumers = std::move(customers);
  assemblyPoints = std::move(plates);
  ingredientPreparators = std::move(itemStations);
  recipePreparators = std::move(recipeStations);
  orderManager = std::move(orders);
  distributer = std::move(routing);
  for (const Ref<Consumer>& consumer : consumers) {
    consumer->OnOrderComplete.Add(this, &Player::OrderComplete);
    consumer->OnOrderExpired.Add(this, &Player::OnOrderExpired);
    consumer->OnRecipeComplete.Add(this, &Player::OnRecipeComplete);
  }
  sceneObjectReferences->Set(this, consumers, assemblyPoints, ingredientPreparators, recipePreparators, distributer);
  OnObjectsSet();
}

void Player::OnDestroy() {
  // The callbacks are bound to this seat, so a customer that outlives it must not keep them.
  for (const Ref<Consumer>& consumer : consumers) {
    consumer->OnOrderComplete.RemoveAll(this);
    consumer->OnOrderExpired.RemoveAll(this);
    consumer->OnRecipeComplete.RemoveAll(this);
  }
}

void Player::StartMatch() {
  SetScore(0);
  for (const Ref<Consumer>& consumer : consumers) consumer->SetOrder(orderManager->GenerateOrder());
}

void Player::OrderComplete(Ref<Consumer> consumer) {
  // Runs before the next order is set, while the customer still has the finished one.
  consumer->DoBooster(grid, sceneObjectReferences);
  consumer->SetOrder(orderManager->GenerateOrder());
}

void Player::OnOrderExpired(Ref<Consumer> consumer) { consumer->SetOrder(orderManager->GenerateOrder()); }

void Player::OnRecipeComplete(int, int, RecipePtr recipe) { SetScore(score + recipe->Score()); }

void Player::AddBonusScore(int bonus) {
  // Zero and negative bonuses are ignored, so OnScoreChanged is not called for them.
  if (bonus > 0) SetScore(score + bonus);
}

void Player::AnnounceOrders(bool playerOrder) const {
  for (const Ref<Consumer>& consumer : consumers) {
    EventManager::Raise(OrderGenerated_Event(playerOrder, consumer->Order()));
  }
}

void PaidByOrderPlayer::OnEnable() {
  EventManager::AddListener(this, &PaidByOrderPlayer::OnTimerPause);
  EventManager::AddListener(this, &PaidByOrderPlayer::OnInteractionPause);
}

void PaidByOrderPlayer::OnDisable() {
  EventManager::RemoveListener(this, &PaidByOrderPlayer::OnTimerPause);
  EventManager::RemoveListener(this, &PaidByOrderPlayer::OnInteractionPause);
}

void PaidByOrderPlayer::StartMatch() {
  Player::StartMatch();
  AnnounceOrders(isLocal);
}

void PaidByOrderPlayer::OrderComplete(Ref<Consumer> consumer) {
  // Settling must come before the base call, which replaces the order that the payment is read
  // from.
  Settle(*consumer, OrderComplete_Event(isLocal, consumer));
  Player::OrderComplete(consumer);
}

void PaidByOrderPlayer::OnOrderExpired(Ref<Consumer> consumer) {
  Settle(*consumer, OrderExpired_Event(isLocal, consumer));
  Player::OnOrderExpired(consumer);
}

void PaidByOrderPlayer::OnRecipeComplete(int, int, RecipePtr recipe) {
  // Leaves the score alone; adding it here would pay for the dish twice, as Settle counts it
  // later.
  EventManager::Raise(RecipeComplete_Event(isLocal, std::move(recipe)));
}

void PaidByOrderPlayer::Settle(const Consumer& consumer, const GameEvent& ending) {
  EventManager::Raise(OrderGenerated_Event(isLocal, consumer.Order()));
  EventManager::Raise(ending);
  // Pays for complete dishes even when the order expired. If one dish worth 20 is complete and one
  // worth 30 is not, the seat gets 20.
  SetScore(Score() + RecipeExtension::TotalScore(consumer.Order()));
}
