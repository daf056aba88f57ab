/*
 * Builds a dish from its definition and tracks which entries are on it. A Recipe starts with
 * nothing fulfilled; TakesIngredient asks RecipeExtension for permission, then updates the flags,
 * the count and the scores together. The completion queries read those flags afresh on each call,
 * so nothing else has to be kept in step.
 */
#include "gridmatch/recipes/recipe.h"

#include "board/grid/ingredient_data.h"
#include "engine/engine.h"
#include "gridmatch/recipes/recipe_extension.h"

REGISTER(RecipeData) {
  FIELDS(Name, ingredients, optionals, maxNoElements, tag, goesInPreparator, preparationSoundID, preparationTime,
         overPreparationTime, prefab);
}
REGISTER(RecipesData) { FIELDS(recipes); }

// Menu order decides between dishes that share an item. The result points into recipes, so
// changing that vector can invalidate it.
const RecipeData* RecipesData::FirstUsing(const IngredientData* kind) const {
  for (const RecipeData& recipe : recipes) {
    if (Contains(recipe.ingredients, kind) || Contains(recipe.optionals, kind)) return &recipe;
  }
  return nullptr;
}

Recipe::Recipe(const ::RecipeData& data)
    : RecipeData(&data), Prefab(data.prefab), IsPrepared(!data.RequirePreparation()) {
  for (IngredientData* kind : data.ingredients) ingredients.push_back({.Data = kind});
  for (IngredientData* kind : data.optionals) optionals.push_back({.Data = kind});
  // No optional is required yet, so each starts at 0 here. Code that sets IsRequired later must
  // refresh again to count it.
  RecipeExtension::RefreshIngredientsScore(*this);
}

int Recipe::Score() const {
  int sum = 0;
  for (const auto& [kind, score] : IngredientScores) sum += score;
  return sum;
}

bool Recipe::IsRecipeCompleted() const {
  const auto isOwed = [](const Ingredient& entry) { return entry.IsRequired && !entry.isFullfilled; };
  return !FirstMissing() && std::ranges::none_of(optionals, isOwed);
}

const Recipe::Ingredient* Recipe::FirstMissing() const {
  const auto found = std::ranges::find(ingredients, false, &Ingredient::isFullfilled);
  return found == ingredients.end() ? nullptr : &*found;
}

int Recipe::CountFulfilled() const {
  return static_cast<int>(std::ranges::count(ingredients, true, &Ingredient::isFullfilled) +
                          std::ranges::count(optionals, true, &Ingredient::isFullfilled));
}

bool Recipe::TakesIngredient(IngredientData* kind, bool premium) {
  if (!RecipeExtension::CanTakeIngredient(*this, kind).first) return false;
  // Permission was given for an optional only if no required entry is missing, so this picks the
  // list that holds the accepted item.
  for (Ingredient& entry : FirstMissing() ? ingredients : optionals) {
    if (entry.Data != kind || entry.isFullfilled) continue;
    entry.isFullfilled = true;
    entry.isPremium = premium;
    break;
  }
  ++NoElementsTaken;
  // Overwrites the default score set at construction, so an item is not counted twice.
  IngredientScores[kind] = premium ? kind->premiumScore : kind->defaultScore;
  return true;
}

void Recipe::Reset() {
  for (Ingredient& entry : ingredients) entry.isFullfilled = entry.isPremium = false;
  for (Ingredient& entry : optionals) {
    entry.isFullfilled = true;
    entry.isPremium = false;
  }
  IngredientScores.clear();
  NoElementsTaken = 0;
}

bool Ingredient::IsCooked() const { return isCooked || !data->RequiresPreparation(); }
