#pragma once

#include <string>

#include "gridmatch/forward.h"

// Answers what a cook sees at a glance: what the customers still want, and what is under way.
class BotAIHelper {
 public:
  BotAIHelper(RefList<Consumer> consumers, RefList<IngredientPreparator> ingredientPreparators,
              RefList<RecipePreparator> recipePreparators, RefList<Assembly> assemblies,
              RuntimeMatchData* runtimeMatchData);
  BotAIHelper(const PlayerObjectReferences& seat, RuntimeMatchData* runtimeMatchData);

  // Served dishes and customers who cannot be served count for nothing.
  static int CountIngredientInConsumerOrder(const IngredientData* ingredient, const Consumer& consumer);
  int CountIngredientInOrders(const IngredientData* ingredient) const;
  int CountIngredientInAssemblies(const IngredientData* ingredient) const;
  int CountIngredientInPreparators(const IngredientData* ingredient) const;
  // More of it is on order than on the plates and stations.
  bool IsShortOf(const IngredientData* ingredient) const;

  static int CountRecipeInConsumerOrder(const Recipe& recipe, const Consumer& consumer);
  int CountRecipeInOrders(const Recipe& recipe) const;
  // On the plates and in the recipe stations.
  int CountRecipeInAssembles(const Recipe& recipe) const;
  bool SameRecipeInOrders(const Recipe& recipe) const;

  bool HaveFreeAssembly() const;
  // Some plate would take it now, as its next item or as its first.
  bool HasPlateFor(const IngredientData* ingredient) const;
  bool HaveFreeIngPreparator() const;
  bool CheckIngredientRecipeTag(const std::string& tag, const IngredientData* ingredient) const;
  Ref<Consumer> GetMaxScoreConsumer() const;
  bool ConsumerCanBeServed(const Consumer& consumer) const;

 private:
  RefList<Consumer> consumers;
  RefList<IngredientPreparator> ingredientPreparators;
  RefList<RecipePreparator> recipePreparators;
  RefList<Assembly> assemblies;
  RuntimeMatchData* runtimeMatchData = nullptr;
};
