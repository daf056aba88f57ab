/*
 * Routes food from the grid to the customers. Items that need preparation go to a station and from
 * there to a plate, others straight to a plate; a dish that needs cooking goes on to a recipe
 * station and returns to a free plate. A customer's tap hands over the prepared dishes that match
 * the order. Plates sit in one of two lists, freeAssemblies or assemblyPipelines, and MarkBusy and
 * MarkFree move them across. The bool results say whether the food found a place.
 */
#include "gridmatch/kitchen/order_distributer_base.h"

#include "board/grid/grid_cell.h"
#include "board/grid/ingredient_data.h"
#include "board/runtime_match_data.h"
#include "engine/engine.h"
#include "gridmatch/customers/consumer.h"
#include "gridmatch/kitchen/assembly.h"
#include "gridmatch/kitchen/ingredient_preparator.h"
#include "gridmatch/kitchen/recipe_preparator.h"
#include "gridmatch/match/match_setup.h"
#include "gridmatch/recipes/recipe_events.h"

namespace {
bool Fills(const Assembly& assembly, const RecipePtr& ordered) {
  // A dish that is not prepared never matches, even with all its items on the plate.
  return assembly.recipe->IsPrepared && RecipeExtension::CompareWithOrderRecipe(*assembly.recipe, ordered.get()).first;
}

// A plate may match a dish that has more entries than its own.
void CopyPremiumFlags(const std::vector<Recipe::Ingredient>& from, std::vector<Recipe::Ingredient>& to) {
  for (size_t i = 0; i < std::min(from.size(), to.size()); ++i) to[i].isPremium = from[i].isPremium;
}
}  // namespace

OrderDistributerBase::OrderDistributerBase(RefList<Consumer> consumers, RefList<Assembly> assemblies,
                                           RefList<IngredientPreparator> ingredientPreparators,
                                           RefList<RecipePreparator> recipePreparators,
                                           RuntimeMatchData* runtimeMatchData)
    : consumers(std::move(consumers)),
      freeAssemblies(std::move(assemblies)),
      ingredientPreparators(std::move(ingredientPreparators)),
      recipePreparators(std::move(recipePreparators)),
      runtimeMatchData(runtimeMatchData) {}

bool OrderDistributerBase::TakesIngredientFromGrid(Ref<GridCell> cell) {
  IngredientData* kind = cell->Ingredient();
  const bool premium = cell->HavePremiumIngredient();
  // Stations come first because they refuse items that need no preparation, which then fall
  // through to the plates. An item that does need it is turned down when no matching point is
  // free.
  if (DistributeToIngredientPreparators(kind, premium)) return true;
  return !kind->RequiresPreparation() && DistributeToAssemblies(kind, premium);
}

bool OrderDistributerBase::TakesIngredientFromPreparator(Ref<IngredientPreparator> preparator, int index,
                                                         bool premium) {
  // The point must hold an item. It is not emptied here, so the caller has to remove the item once
  // this succeeds.
  return DistributeToAssemblies(preparator->GetIngredientAtIndex(index), premium);
}

bool OrderDistributerBase::TakesRecipeFromPreparator(Ref<RecipePreparator> preparator, int index) {
  if (freeAssemblies.empty() || !Contains(recipePreparators, preparator)) return false;
  const Ref<Assembly> assembly = freeAssemblies.front();
  assembly->SetRecipe(preparator->GetRecipeAtIndex(index));
  MarkBusy(assembly);
  return true;
}

bool OrderDistributerBase::TakesRecipeFromAssemblies(Ref<Assembly> assembly) {
  const RecipePtr& recipe = assembly->recipe;
  return IsRealRecipe(recipe) && recipe->RecipeData->RequirePreparation() && DistributeToRecipePreparator(assembly);
}

bool OrderDistributerBase::DistributeToIngredientPreparators(IngredientData* kind, bool premium) {
  for (const Ref<IngredientPreparator>& station : ingredientPreparators) {
    // TakesIngredient places the item as well as checking it, so the type has to be compared
    // first.
    if (station->type == kind->goesInPreparator && station->TakesIngredient(kind, premium)) return true;
  }
  return false;
}

bool OrderDistributerBase::DistributeToRecipePreparator(Ref<Assembly> assembly) {
  const RecipePtr recipe = assembly->recipe;
  // A cooked dish must not go through a station twice.
  if (recipe->IsPrepared) return false;
  for (const Ref<RecipePreparator>& station : recipePreparators) {
    if (station->type != recipe->RecipeData->goesInPreparator || !station->TakesRecipe(recipe)) continue;
    MarkFree(assembly);
    return true;
  }
  return false;
}

bool OrderDistributerBase::DistributeToAssemblies(IngredientData* kind, bool premium) {
  for (const Ref<Assembly>& assembly : assemblyPipelines) {
    if (!assembly->TakesIngredient(kind, premium)) continue;
    // Sorting reorders the list that this loop walks, so the method has to return right after it.
    SortPipelines();
    return true;
  }

  // No dish in progress accepts the item, so a new one is begun: the first in the setup's list
  // that uses it.
  const RecipeData* dish = runtimeMatchData->matchSetup->RecipesData->FirstUsing(kind);
  if (freeAssemblies.empty() || !dish) return false;
  const Ref<Assembly> assembly = freeAssemblies.front();
  assembly->SetRecipe(std::make_shared<Recipe>(*dish));
  // If the new dish refuses the item after all, the plate is emptied again. It was not yet marked
  // busy, so it is still in the free list.
  if (!assembly->TakesIngredient(kind, premium)) {
    assembly->Reset();
    return false;
  }
  MarkBusy(assembly);
  SortPipelines();
  return true;
}

void OrderDistributerBase::SortPipelines() {
  // The dish with the most items fulfilled comes first and so gets the next item. With counts 1, 3
  // and 3, the two 3s move to the front and keep their order, as the sort is stable.
  std::stable_sort(assemblyPipelines.begin(), assemblyPipelines.end(), [](const auto& a, const auto& b) {
    return a->recipe->CountFulfilled() > b->recipe->CountFulfilled();
  });
}

bool OrderDistributerBase::OnConsumerTap(Ref<Consumer> consumer) {
  if (!consumer->Interactable()) return false;
  bool served = false;
  // Serve takes plates out of assemblyPipelines, so the loop needs a copy.
  const RefList<Assembly> busy = assemblyPipelines;
  // This form of "or" calls Serve for every plate even after a success, so one tap can deliver
  // several dishes.
  for (const Ref<Assembly>& assembly : busy) served |= Serve(assembly, consumer);
  return served;
}

bool OrderDistributerBase::Serve(Ref<Assembly> assembly, Ref<Consumer> consumer) {
  // A copy: the last dish of an order brings the next order at once.
  const RecipeList order = consumer->Order();
  for (const RecipePtr& ordered : order) {
    if (!Fills(*assembly, ordered)) continue;
    // The customer pays for what was really on the plate.
    ordered->IngredientScores = assembly->recipe->IngredientScores;
    CopyPremiumFlags(assembly->recipe->ingredients, ordered->ingredients);
    CopyPremiumFlags(assembly->recipe->optionals, ordered->optionals);
    MarkFree(assembly);
    // FinishRecipe is given only the ordered recipe, so the scores and premium flags must be on it
    // by now. The plate is already in the free list at this point but keeps its dish until Reset.
    consumer->FinishRecipe(ordered);
    assembly->Reset();
    return true;
  }
  return false;
}

OrderDistributerBase::Servings OrderDistributerBase::CanServeConsumer(Ref<Consumer> consumer) const {
  Servings servings;
  if (!consumer->Interactable()) return servings;
  auto& [plates, dishes] = servings;
  for (const Ref<Assembly>& assembly : assemblyPipelines) {
    for (int i = 0; i < Count(consumer->Order()); ++i) {
      // Each plate and each dish is paired at most once. If plates 3 and 5 both hold a dish that
      // was ordered twice, plate 3 takes entry 0 and plate 5 entry 1, giving {3, 5} and {0, 1};
      // equal positions belong together.
      if (Contains(plates, assembly->Id) || Contains(dishes, i) || !Fills(*assembly, consumer->Order()[i])) continue;
      plates.push_back(assembly->Id);
      dishes.push_back(i);
    }
  }
  return servings;
}

void OrderDistributerBase::DiscardAssembly(Ref<Assembly> assembly) {
  if (!Contains(assemblyPipelines, assembly)) return;
  // The event needs the dish, which Reset replaces with an empty one.
  EventManager::Raise(RecipeDiscard_Event(assembly->recipe));
  MarkFree(assembly);
  assembly->Reset();
}

void OrderDistributerBase::MarkBusy(Ref<Assembly> assembly) {
  // The plate is added only if it was found in the other list, so a repeated call cannot enter it
  // twice.
  if (RemoveFirst(freeAssemblies, assembly)) assemblyPipelines.push_back(assembly);
}

void OrderDistributerBase::MarkFree(Ref<Assembly> assembly) {
  // Freed plates join at the back while new dishes take the front, so the plate that has been free
  // longest is used next.
  if (RemoveFirst(assemblyPipelines, assembly)) freeAssemblies.push_back(assembly);
}
