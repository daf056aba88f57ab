/*
 * Takes a customer's order from arrival to completion. SetOrder stores the dishes, draws them and
 * tells the listeners; FinishRecipe then closes one dish at a time, and the last one leads through
 * CheckAndCompleteOrder to FinishedOrder. The dishes and their visuals share one index, so both
 * lists must keep the same length and order while the order is open.
 */
#include "gridmatch/customers/consumer.h"

#include "engine/engine.h"
#include "gridmatch/customers/order_events.h"
#include "gridmatch/recipes/recipe.h"
#include "gridmatch/recipes/recipe_extension.h"
#include "gridmatch/recipes/visual_recipe.h"

REGISTER(Consumer) {
  FIELDS(Id, graphics, ingredientSize, isLocalPlayerConsumer, OnOrderComplete, OnRecipeComplete, OnOrderReceived,
         OnOrderExpired);
  METHODS(OnClick, SetInteractable);
}

void Consumer::SetOrder(RecipeList order) {
  CompleteOrder = recipes = std::move(order);
  ++recipeCount;
  SpawnRecipePrefabs();
  OnOrderReceived(recipes, Id);
  wasServed = false;
}

void Consumer::SetInteractable(bool canBeServed) {
  interactable = canBeServed;
  OnInteractableStateChanged();
}

void Consumer::FinishRecipe(const RecipePtr& recipe) {
  const int index = IndexOf(recipes, recipe);
  // A dish is paid for once.
  if (index >= 0 && !recipe->IsRecipeCompleted()) OnRecipeFinish(index, recipe);
}

void Consumer::ResetRecipe(const RecipePtr& recipe) {
  if (Contains(recipes, recipe)) recipe->Reset();
}

bool Consumer::CheckAndCompleteOrder() {
  for (const RecipePtr& recipe : recipes) {
    // An empty entry counts as done, and so does an order without dishes.
    if (recipe && !recipe->IsRecipeCompleted()) return false;
  }
  FinishedOrder();
  return true;
}

void Consumer::OnClick() { EventManager::Raise(OnConsumerTap_Event(this)); }

void Consumer::FinishedOrder() {
  wasServed = true;
  ClearPrefabs();
  OnOrderComplete(this);
}

void Consumer::OnRecipeFinish(int index, RecipePtr recipe) {
  // Listeners hear of the dish before it is marked as complete. The check comes last: it needs
  // that mark, and it may empty visualRecipes, which is indexed just before.
  OnRecipeComplete(index, Id, recipe);
  VisualRecipe::Clear(visualRecipes.at(index));
  RecipeExtension::Complete(*recipes.at(index));
  CheckAndCompleteOrder();
}

void Consumer::SpawnRecipePrefabs() {
  ClearPrefabs();
  // Starts at the top of a centred column: three dishes 0.8 apart sit at 0.8, 0 and -0.8.
  Vec2 place = graphics->Position() + Vec2{0, ingredientSize * (Count(recipes) - 1) * 0.5f};
  for (const RecipePtr& recipe : recipes) {
    visualRecipes.push_back(VisualRecipe::Spawn(recipe, place, graphics, true));
    place.y -= ingredientSize;
  }
}

void Consumer::ClearPrefabs() {
  for (Ref<VisualRecipe>& visual : visualRecipes) VisualRecipe::Clear(visual);
  visualRecipes.clear();
}
