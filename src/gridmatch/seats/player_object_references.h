#pragma once

#include "engine/assets/asset.h"
#include "engine/base/callback.h"
#include "gridmatch/forward.h"

// Where boosters, which are made at run time, find one seat and its kitchen.
class PlayerObjectReferences : public Asset {
 public:
  Ref<::Player> Player;
  RefList<Consumer> Consumers;
  RefList<Assembly> Assemblies;
  RefList<IngredientPreparator> IngredientPreparators;
  RefList<RecipePreparator> RecipePreparators;
  std::shared_ptr<OrderDistributerBase> OrderDistributer;
  Callback<> OnObjectsSet;

  void Set(Ref<::Player> player, RefList<Consumer> consumers, RefList<Assembly> assemblies,
           RefList<IngredientPreparator> ingredientPreparators, RefList<RecipePreparator> recipePreparators,
           std::shared_ptr<OrderDistributerBase> distributer);
};
