/*
 * Hands one seat's objects to whoever holds the asset. Set replaces the player, the four lists and
 * the distributer first and raises OnObjectsSet last, so that a listener reads the complete new
 * set.
 */
#include "gridmatch/seats/player_object_references.h"

#include "engine/engine.h"

REGISTER(PlayerObjectReferences) {}

void PlayerObjectReferences::Set(Ref<::Player> player, RefList<Consumer> consumers, RefList<Assembly> assemblies,
                                 RefList<IngredientPreparator> ingredientPreparators,
                                 RefList<RecipePreparator> recipePreparators,
                                 std::shared_ptr<OrderDistributerBase> distributer) {
  Player = player;
  Consumers = std::move(consumers);
  Assemblies = std::move(assemblies);
  IngredientPreparators = std::move(ingredientPreparators);
  RecipePreparators = std::move(recipePreparators);
  OrderDistributer = std::move(distributer);
  OnObjectsSet();
}
