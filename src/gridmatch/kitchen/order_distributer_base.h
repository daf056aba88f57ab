#pragma once

#include <utility>

#include "gridmatch/forward.h"

// Routes one seat's food: from the grid to a station or a plate, between stations and plates, and
// from the plates to a customer. After a successful take, the caller empties where it came from.
class OrderDistributerBase {
 public:
  // The ids of plates and, beside each, the index of the ordered dish that it fills.
  using Servings = std::pair<std::vector<int>, std::vector<int>>;

  OrderDistributerBase(RefList<Consumer> consumers, RefList<Assembly> assemblies,
                       RefList<IngredientPreparator> ingredientPreparators, RefList<RecipePreparator> recipePreparators,
                       RuntimeMatchData* runtimeMatchData);
  virtual ~OrderDistributerBase() = default;

  virtual bool TakesIngredientFromGrid(Ref<GridCell> cell);
  virtual bool TakesIngredientFromPreparator(Ref<IngredientPreparator> preparator, int index, bool premium);
  virtual bool TakesRecipeFromPreparator(Ref<RecipePreparator> preparator, int index);
  virtual bool TakesRecipeFromAssemblies(Ref<Assembly> assembly);
  virtual bool DistributeToIngredientPreparators(IngredientData* kind, bool premium);
  virtual bool DistributeToRecipePreparator(Ref<Assembly> assembly);
  virtual bool DistributeToAssemblies(IngredientData* kind, bool premium);
  virtual void SortPipelines();
  // Serves every ready plate that the customer has ordered.
  virtual bool OnConsumerTap(Ref<Consumer> consumer);
  virtual Servings CanServeConsumer(Ref<Consumer> consumer) const;
  virtual void DiscardAssembly(Ref<Assembly> assembly);
  virtual bool CanDistributeIngredient(const IngredientData*) const { return false; }

 protected:
  const RefList<Consumer> consumers;
  // Each plate is in exactly one of these two. The fullest of the busy ones gets first pick.
  RefList<Assembly> freeAssemblies;
  RefList<Assembly> assemblyPipelines;
  const RefList<IngredientPreparator> ingredientPreparators;
  const RefList<RecipePreparator> recipePreparators;
  RuntimeMatchData* const runtimeMatchData;

 private:
  bool Serve(Ref<Assembly> assembly, Ref<Consumer> consumer);
  void MarkBusy(Ref<Assembly> assembly);
  void MarkFree(Ref<Assembly> assembly);
};
