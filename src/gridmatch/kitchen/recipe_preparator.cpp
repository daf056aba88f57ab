/*
 * Cooks whole dishes on the points of a station. TakesRecipe puts a dish on the first free point,
 * the inherited OnUpdate advances its timer, and OnDone and OnBurnt bring its picture up to date.
 * A tap on a done dish only raises an event: the point stays occupied until RemoveItem is called.
 */
#include "gridmatch/kitchen/recipe_preparator.h"

#include "engine/engine.h"
#include "gridmatch/recipes/recipe_extension.h"
#include "gridmatch/recipes/visual_recipe.h"

REGISTER(RecipePoint, CookingPoint) { FIELDS(graphics); }
REGISTER(RecipePreparator) {
  FIELDS(type, preparationPoints);
  METHODS(SelectItem, EnableOverPrepare);
}

void RecipePoint::SetData(RecipePtr dish) {
  recipe = std::move(dish);
  graphics->SetActive(true);
  StartCooking();
  VisualRecipe::Clear(visualRecipe);
  visualRecipe = VisualRecipe::Spawn(recipe, graphics->Position(), graphics, false);
  // Time() reads the dish stored above; on a point still empty it would give kNever.
  PlaySound(recipe->RecipeData->preparationSoundID, Time());
}

// The old timer may stay, because Time() is kNever on an empty point and so it cannot count as
// done.
void RecipePoint::Reset() {
  graphics->SetActive(false);
  recipe = std::make_shared<NullRecipe>();
  VisualRecipe::Clear(visualRecipe);
}

void RecipePoint::OnDone() {
  recipe->IsPrepared = true;
  if (!visualRecipe) return;
  visualRecipe->ingredientGraphics.clear();
  visualRecipe->Init(recipe, false);
}

void RecipePoint::OnBurnt() {
  if (visualRecipe) visualRecipe->UpdateVisuals();
}

// All checks come before the first change, so a refused dish leaves the station as it was.
bool RecipePreparator::TakesRecipe(const RecipePtr& recipe) {
  const bool lacksOptional =
      !recipe->optionals.empty() && std::ranges::none_of(recipe->optionals, &Recipe::Ingredient::isFullfilled);
  const int index = FirstFreePoint();
  if (recipe->FirstMissing() || lacksOptional || index < 0) return false;
  preparationPoints[index].SetData(recipe);
  OnDataSet(recipe);
  return true;
}

void RecipePreparator::RemoveItem(int index) {
  preparationPoints.at(index).Reset();
  OnReset(index);
}

void RecipePreparator::SelectItem(int index) {
  if (!HasIndex(preparationPoints, index)) return;
  const Tap tap = CountTap(index);
  if (tap == Tap::Nothing) return;
  // Must precede the event, whose recipe is read from the point afterwards.
  if (tap == Tap::ThrowAway) RemoveItem(index);
  EventManager::Raise(ClickedItemInRecipePreparator_Event(this, index, GetRecipeAtIndex(index), tap == Tap::ThrowAway));
}

// Compares pointers, so an equal dish made separately is not found, nor is this one once burnt.
int RecipePreparator::GetRecipeIndex(const RecipePtr& recipe) const {
  return FirstPoint([&](const PreparationPoint& point) { return point.IsDonePreparing() && point.recipe == recipe; });
}

std::optional<std::pair<RecipePtr, int>> RecipePreparator::GetCookedRecipe() const {
  const int index = FirstPoint(&CookingPoint::IsDonePreparing);
  if (index < 0) return std::nullopt;
  return std::pair(GetRecipeAtIndex(index), index);
}

// Looks at dishes in whatever state: cooking, done or burnt.
int RecipePreparator::CountRecipeInPreparatorPoints(const Recipe& recipe) const {
  int count = 0;
  for (const PreparationPoint& point : preparationPoints) {
    count += RecipeExtension::IsPartOfRecipe(recipe, point.recipe.get(), true);
  }
  return count;
}
