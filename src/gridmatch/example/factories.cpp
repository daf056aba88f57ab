/*
 * Supplies random items and random orders. The order factory sorts the recipe definitions by tag
 * once, then builds each order from fresh Recipe copies, so changes to an ordered dish leave its
 * definition alone. A recipe with any other tag is never ordered.
 */
#include "gridmatch/example/factories.h"

#include "core/util/collection_extensions.h"
#include "engine/engine.h"
#include "gridmatch/recipes/recipe.h"

namespace Zv::Tilrun::Example {
namespace {
bool TossCoin() { return Random::Range(0, 2) == 1; }

void AddOneOf(const std::vector<const RecipeData*>& course, RecipeList& order) {
  const RecipeData* dish = CollectionExtensions::Random(course);
  // A course without dishes adds nothing.
  if (!dish) return;
  std::vector<Recipe::Ingredient>& optionals = order.emplace_back(std::make_shared<Recipe>(*dish))->optionals;
  // One optional at random becomes part of what the customer wants.
  if (!optionals.empty()) optionals[Random::Range(0, Count(optionals))].IsRequired = true;
}
}  // namespace

IngredientData* IngredientManger::GenerateIngredient(Ref<GridCell>) {
  return CollectionExtensions::Random(ingredients);
}

void IngredientManger::Init() { Log::Info("[IngredientManager] reset"); }

OrderManager::OrderManager(const std::vector<RecipeData>& recipes) {
  for (const RecipeData& recipe : recipes) {
    if (recipe.tag == "Main") mainDishes.push_back(&recipe);
    if (recipe.tag == "Side") sideDishes.push_back(&recipe);
    if (recipe.tag == "Beverage") beverages.push_back(&recipe);
  }
}

RecipeList OrderManager::GenerateOrder() {
  RecipeList order;
  if (TossCoin()) AddOneOf(mainDishes, order);
  if (TossCoin()) AddOneOf(sideDishes, order);
  // A drink is certain when both food tosses fail, a chance of 1/4, and otherwise has even odds:
  // 1/4 + 3/4 * 1/2 = 5/8 overall.
  if (order.empty() || TossCoin()) AddOneOf(beverages, order);
  return order;
}
}  // namespace Zv::Tilrun::Example
