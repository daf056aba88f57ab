/*
 * Decides what may go on a plate and whether a plate matches a dish of an order. Both are Recipe
 * objects, but their flags read differently: IsRequired on an order's optional is a wish, on a
 * plate's a permission, while isFullfilled tells what is there. Adding an item goes through
 * CanTakeIngredient, and the comparison functions then test the result against an order or another
 * plate. Scores are derived from the same entries.
 */
#include "gridmatch/recipes/recipe_extension.h"

#include "board/grid/ingredient_data.h"
#include "core/text/localisation.h"
#include "engine/engine.h"
#include "gridmatch/recipes/recipe.h"

namespace RecipeExtension {
namespace {
using Entry = Recipe::Ingredient;

const Entry* Find(const std::vector<Entry>& entries, const IngredientData* kind) {
  const auto found = std::ranges::find(entries, kind, &Entry::Data);
  return found == entries.end() ? nullptr : &*found;
}

bool HasChosen(const Recipe& recipe, const IngredientData* kind) {
  const Entry* optional = Find(recipe.optionals, kind);
  return optional && optional->IsRequired;
}

bool IsOpen(const Recipe* recipe) { return IsRealRecipe(recipe) && !recipe->IsRecipeCompleted(); }

Verdict PickFirst(const std::string& what) { return {false, "You need to pick " + what + " first"}; }
}  // namespace

Verdict CanTakeIngredient(const Recipe& recipe, const IngredientData* kind) {
  if (!IsRealRecipe(&recipe) || recipe.NoElementsTaken == recipe.RecipeData->maxNoElements) return {};
  // Required items go on in list order. With A, B and C listed and none taken, asking for B names
  // A, and asking for C names B, its direct predecessor.
  for (int i = 1; i < Count(recipe.ingredients); ++i) {
    const Entry& before = recipe.ingredients[i - 1];
    if (recipe.ingredients[i].Data->id == kind->id && !before.isFullfilled) {
      return PickFirst(Localisation::T(before.Data->name));
    }
  }
  const Entry* required = Find(recipe.ingredients, kind);
  if (required && !required->isFullfilled) return {true, ""};
  // Reached by an optional, a foreign item or one already on the plate while something required is
  // missing, so the reason names that item or its category.
  if (const Entry* missing = recipe.FirstMissing()) {
    const std::string& category = missing->Data->category;
    return PickFirst(category.empty() ? Localisation::T(missing->Data->name) : "a " + category);
  }

  // One optional of each category at most.
  const auto isRival = [&](const Entry& entry) { return entry.isFullfilled && entry.Data->category == kind->category; };
  if (!kind->category.empty() && std::ranges::any_of(recipe.optionals, isRival)) return {};
  const Entry* optional = Find(recipe.optionals, kind);
  return {optional && optional->IsRequired && !optional->isFullfilled, ""};
}

// Looser than CanTakeIngredient: it ignores the order of items, the size limit and whether the
// item is already on.
bool CanUseIngredient(const Recipe& recipe, const IngredientData* kind) {
  return Find(recipe.ingredients, kind) || (!recipe.FirstMissing() && HasChosen(recipe, kind));
}

Verdict CompareWithOrderRecipe(const Recipe& recipe, const Recipe* orderRecipe) {
  const Verdict incomplete{false, Localisation::T("order_is_incomplete")};
  const Verdict wrong{false, Localisation::T("order_is_wrong")};
  // A dish that is already complete cannot be filled a second time, and this refusal carries no
  // reason.
  if (!IsOpen(orderRecipe)) return {};
  if (!IsRealRecipe(&recipe)) return incomplete;
  for (const Entry& entry : recipe.ingredients) {
    if (!Find(orderRecipe->ingredients, entry.Data) || !entry.isFullfilled) return wrong;
  }
  for (const Entry& entry : recipe.optionals) {
    const bool chosen = HasChosen(*orderRecipe, entry.Data);
    // A chosen optional that is absent makes the plate incomplete; an extra one makes it wrong.
    // The first mismatch in the list decides.
    if (chosen != entry.isFullfilled) return chosen ? incomplete : wrong;
  }
  return {true, ""};
}

bool IsPartOfRecipe(const Recipe& recipe, const Recipe* other, bool comparedWithOrderRecipe) {
  if (!IsOpen(other) || !IsRealRecipe(&recipe)) return false;
  for (const Entry& entry : recipe.ingredients) {
    if (!Find(other->ingredients, entry.Data)) return false;
  }
  return std::ranges::all_of(recipe.optionals, [&](const Entry& entry) {
    const Entry* theirs = Find(other->optionals, entry.Data);
    const bool allowed = theirs && (comparedWithOrderRecipe ? theirs->IsRequired : theirs->isFullfilled);
    return allowed || !entry.isFullfilled;
  });
}

void RefreshIngredientsScore(Recipe& recipe) {
  // Premium scores are lost here, and required items count whether taken or not.
  recipe.IngredientScores.clear();
  for (const Entry& entry : recipe.ingredients) recipe.IngredientScores[entry.Data] = entry.Data->defaultScore;
  for (const Entry& entry : recipe.optionals) {
    recipe.IngredientScores[entry.Data] = entry.IsRequired ? entry.Data->defaultScore : 0;
  }
}

int TotalScore(const RecipeList& recipes) {
  int total = 0;
  for (const RecipePtr& recipe : recipes) {
    if (recipe && recipe->IsRecipeCompleted()) total += recipe->Score();
  }
  return total;
}

void Complete(Recipe& recipe) {
  for (Entry& entry : recipe.ingredients) entry.isFullfilled = true;
  // Optionals already on the dish stay on. Neither the scores nor NoElementsTaken change.
  for (Entry& entry : recipe.optionals) entry.isFullfilled |= entry.IsRequired;
}
}  // namespace RecipeExtension
