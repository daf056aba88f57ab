#pragma once

#include "board/grid/ingredient_data.h"
#include "gridmatch/customers/order_factory.h"

struct RecipeData;

namespace Zv::Tilrun::Example {
// Deals every kind of item equally often.
class IngredientManger : public IIngredientFactory {
 public:
  explicit IngredientManger(std::vector<IngredientData*> ingredients) : ingredients(std::move(ingredients)) {}

  IngredientData* GenerateIngredient(Ref<GridCell> cell) override;
  void Init() override;

 private:
  const std::vector<IngredientData*> ingredients;
};

// Tosses a coin for each of the three courses. Someone who wants no food has a drink.
class OrderManager : public IOrderFactory {
 public:
  // The definitions must outlive the factory.
  explicit OrderManager(const std::vector<RecipeData>& recipes);

  RecipeList GenerateOrder() override;
  void Init() override {}

 private:
  std::vector<const RecipeData*> mainDishes;
  std::vector<const RecipeData*> sideDishes;
  std::vector<const RecipeData*> beverages;
};
}  // namespace Zv::Tilrun::Example
