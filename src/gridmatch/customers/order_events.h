#pragma once

#include <utility>

#include "core/events/event_manager.h"
#include "gridmatch/forward.h"

// Carries each first order of a match, and after that each order as it ends.
struct OrderGenerated_Event : GameEvent {
  OrderGenerated_Event(bool playerOrder, RecipeList recipes) : PlayerOrder(playerOrder), Recipes(std::move(recipes)) {}

  bool PlayerOrder = false;
  RecipeList Recipes;
};

// A customer is done with an order, one way or the other.
struct OrderEnded_Event : GameEvent {
  OrderEnded_Event(bool playerOrder, Ref<::Consumer> consumer) : PlayerOrder(playerOrder), Consumer(consumer) {}

  bool PlayerOrder = false;
  Ref<::Consumer> Consumer;
};

struct OrderComplete_Event : OrderEnded_Event {
  using OrderEnded_Event::OrderEnded_Event;
};

struct OrderExpired_Event : OrderEnded_Event {
  using OrderEnded_Event::OrderEnded_Event;
};

struct OnConsumerTap_Event : GameEvent {
  explicit OnConsumerTap_Event(Ref<::Consumer> consumer) : Consumer(consumer) {}

  Ref<::Consumer> Consumer;
};
