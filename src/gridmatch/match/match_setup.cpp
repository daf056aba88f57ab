/*
 * Creates the order and item factories on demand and keeps them, so later callers share the same
 * ones.
 */
#include "gridmatch/match/match_setup.h"

#include "engine/engine.h"
#include "gridmatch/example/factories.h"
#include "gridmatch/recipes/recipe.h"
#include "gridmatch/seats/player_scene_objects.h"

REGISTER(MatchModifierBase) {}
REGISTER(MatchSetup) { FIELDS(IngredientsData, RecipesData, matchModifier, PlayerMovement); }

const std::shared_ptr<IOrderFactory>& MatchSetup::OrderManager() {
  // RecipesData is dereferenced here, so it must be set unless a factory was supplied earlier.
  if (!orderManager) orderManager = std::make_shared<Zv::Tilrun::Example::OrderManager>(RecipesData->recipes);
  return orderManager;
}

const std::shared_ptr<IIngredientFactory>& MatchSetup::IngredientManager() {
  if (!ingredientManager) ingredientManager = std::make_shared<Zv::Tilrun::Example::IngredientManger>(IngredientsData);
  return ingredientManager;
}

IngredientData* MatchSetup::GetIngredientWithId(int id) const {
  // The first match wins if ids repeat. Entries must not be null.
  const auto found = std::ranges::find(IngredientsData, id, &IngredientData::id);
  return found == IngredientsData.end() ? nullptr : *found;
}
