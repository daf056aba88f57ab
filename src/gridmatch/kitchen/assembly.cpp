/*
 * Holds one dish from its first item until it is served, sent on or thrown away. SetRecipe and
 * TakesIngredient change the dish, redraw it and then notify listeners with the plate's id. Taps
 * change nothing here: they are raised as events for others to act on. An empty plate holds a
 * NullRecipe rather than a null pointer.
 */
#include "gridmatch/kitchen/assembly.h"

#include "board/grid/ingredient_data.h"
#include "engine/engine.h"
#include "gridmatch/recipes/visual_recipe.h"

REGISTER(Assembly) {
  FIELDS(graphics, Id);
  METHODS(OnClick);
}

void Assembly::SetRecipe(RecipePtr placed) {
  recipe = std::move(placed);
  if (!IsRealRecipe(recipe)) return;
  // The plate does not know whom it is for, so any optional may go on it.
  for (Recipe::Ingredient& optional : recipe->optionals) optional.IsRequired = true;
  // The old picture goes first, as Spawn's result overwrites the only reference to it here.
  VisualRecipe::Clear(visualRecipe);
  visualRecipe = VisualRecipe::Spawn(recipe, GraphicsPosition(), graphics, false);
  if (visualRecipe) visualRecipe->object->SetLocalPosition(visualRecipe->assemblyOffset);
  OnRecipeChanged(recipe, Id);
}

void Assembly::Reset() {
  recipe = std::make_shared<NullRecipe>();
  VisualRecipe::Clear(visualRecipe);
  OnAssemblyReset(Id);
}

bool Assembly::IsOpenForItems() const {
  // Once a dish that needs cooking is cooked, nothing more can be added to it.
  return IsRealRecipe(recipe) && !(recipe->IsPrepared && recipe->RecipeData->RequirePreparation());
}

RecipeExtension::Verdict Assembly::CanTakeIngredient(const IngredientData* kind) const {
  if (!IsOpenForItems()) return {};
  return RecipeExtension::CanTakeIngredient(*recipe, kind);
}

bool Assembly::TakesIngredient(IngredientData* kind, bool premium) {
  if (!IsOpenForItems() || !recipe->TakesIngredient(kind, premium)) return false;
  if (visualRecipe) visualRecipe->UpdateVisuals();
  OnIngredientTaken(kind->id, Id, premium);
  return true;
}

void Assembly::OnClick() {
  if (Pointer::IsOverInterface() || !IsRealRecipe(recipe)) return;
  // The first tap counts 1 and is sent on at once; a second makes 2, restarts the count and raises
  // the discard.
  if (consecutiveTaps.Add() < 2) return OnTap();
  consecutiveTaps.Restart();
  OnDoubleTap();
}

void Assembly::OnTap() { EventManager::Raise(OnAssemblyTap_Event(this, false)); }

void Assembly::OnDoubleTap() { EventManager::Raise(OnAssemblyTap_Event(this, true)); }
