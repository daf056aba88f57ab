/*
 * Carries a dish, or the reason for a refusal, to the listeners on the event bus.
 */
#pragma once

#include <string>
#include <utility>

#include "core/events/event_manager.h"
#include "gridmatch/forward.h"

// A dish was served.
struct RecipeComplete_Event : GameEvent {
  RecipeComplete_Event(bool playerRecipe, RecipePtr recipe) : PlayerRecipe(playerRecipe), Recipe(std::move(recipe)) {}

  // A PaidByOrderPlayer passes its isLocal here, so LocalHuman sends true; NetworkHuman sends
  // false.
  bool PlayerRecipe = false;
  RecipePtr Recipe;
};

// A plate was cleared into the bin.
struct RecipeDiscard_Event : GameEvent {
  explicit RecipeDiscard_Event(RecipePtr recipe) : Recipe(std::move(recipe)) {}

  RecipePtr Recipe;
};

// Has no dish attached, just the text of the reason.
struct RecipeIngredientDenied_Event : GameEvent {
  explicit RecipeIngredientDenied_Event(std::string reason) : Reason(std::move(reason)) {}

  std::string Reason;
};

struct RecipeReadyToBeServed_Event : GameEvent {
  explicit RecipeReadyToBeServed_Event(RecipePtr recipe) : Recipe(std::move(recipe)) {}

  RecipePtr Recipe;
};
