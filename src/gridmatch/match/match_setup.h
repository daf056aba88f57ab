#pragma once

#include "engine/assets/asset.h"
#include "gridmatch/forward.h"

class IIngredientFactory;
class PlayerMovement;
class RecipesData;

// Lets a variant of the match change the grid and each seat's kitchen before play.
class MatchModifierBase : public Asset {
 public:
  virtual void ModifyMatch(Ref<GameplayGrid>, const RefList<Assembly>&, const RefList<Consumer>&,
                           const RefList<IngredientPreparator>&, const RefList<RecipePreparator>&) {}
};

// What an order match is played with: its items, its menu, and who deals them.
class MatchSetup : public Asset {
 public:
  std::vector<IngredientData*> IngredientsData;
  ::RecipesData* RecipesData = nullptr;
  // These two may be left out.
  MatchModifierBase* matchModifier = nullptr;
  ::PlayerMovement* PlayerMovement = nullptr;

  // The plain factories are made on first use, unless others have been set.
  const std::shared_ptr<IOrderFactory>& OrderManager();
  void SetOrderManager(std::shared_ptr<IOrderFactory> factory) { orderManager = std::move(factory); }
  const std::shared_ptr<IIngredientFactory>& IngredientManager();
  void SetIngredientManager(std::shared_ptr<IIngredientFactory> factory) { ingredientManager = std::move(factory); }

  // Null when there is none.
  IngredientData* GetIngredientWithId(int id) const;

 private:
  std::shared_ptr<IOrderFactory> orderManager;
  std::shared_ptr<IIngredientFactory> ingredientManager;
};
