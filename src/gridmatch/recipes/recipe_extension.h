#pragma once

#include <string>
#include <utility>

#include "gridmatch/forward.h"

// The rules of recipes: what a plate accepts next, and which order it fills.
namespace RecipeExtension {
// Yes or no, and sometimes a reason that a player could be shown.
using Verdict = std::pair<bool, std::string>;

Verdict CanTakeIngredient(const Recipe& recipe, const IngredientData* kind);
bool CanUseIngredient(const Recipe& recipe, const IngredientData* kind);
// Whether the plate, as it is, fills this open dish of an order.
Verdict CompareWithOrderRecipe(const Recipe& recipe, const Recipe* orderRecipe);
// Whether the recipe could still grow into the other, which is a dish of an order or another plate.
bool IsPartOfRecipe(const Recipe& recipe, const Recipe* other, bool comparedWithOrderRecipe);

void RefreshIngredientsScore(Recipe& recipe);
// Only complete recipes count.
int TotalScore(const RecipeList& recipes);
void Complete(Recipe& recipe);
}  // namespace RecipeExtension
