/*
 * Turns a recipe into a picture by matching item names to the children of its template. Spawn
 * creates the object and calls Init, which picks a sprite for each item and then sets what is
 * visible. After a change to the recipe's flags, UpdateVisuals must run again to show it.
 */
#include "gridmatch/recipes/visual_recipe.h"

#include "board/grid/ingredient_data.h"
#include "engine/engine.h"
#include "gridmatch/recipes/recipe.h"

REGISTER(VisualRecipe::VisualRecipeIngredientVariation) { FIELDS(IngredientName, variationIndex); }
REGISTER(VisualRecipe) { FIELDS(assemblyOffset, ingredientVariations); }

Ref<VisualRecipe> VisualRecipe::Spawn(const RecipePtr& recipe, Vec2 position, Ref<SceneObject> parent, bool asOrder) {
  if (!recipe || !recipe->Prefab) return nullptr;
  const Ref<VisualRecipe> visual = InstantiateAt(recipe->Prefab, position, parent);
  visual->Init(recipe, asOrder);
  return visual;
}

void VisualRecipe::Clear(Ref<VisualRecipe>& visual) {
  if (visual) Destroy(visual->object);
  visual = nullptr;
}

void VisualRecipe::Init(RecipePtr shown, bool asOrder) {
  recipe = std::move(shown);
  isAnOrder = asOrder;
  // Dressing comes first because Show can only reach the pictures that Dress has registered.
  for (const Recipe::Ingredient& entry : recipe->ingredients) Dress(*entry.Data);
  for (const Recipe::Ingredient& entry : recipe->optionals) Dress(*entry.Data);
  UpdateVisuals();
}

void VisualRecipe::UpdateVisuals() {
  for (const Recipe::Ingredient& entry : recipe->ingredients) Show(*entry.Data, isAnOrder || entry.isFullfilled);
  for (const Recipe::Ingredient& entry : recipe->optionals) {
    Show(*entry.Data, isAnOrder ? entry.IsRequired : entry.isFullfilled);
  }
}

void VisualRecipe::Dress(const IngredientData& kind) {
  const Ref<SceneObject> child = object->Find(kind.name);
  if (!child) return;
  const auto variation =
      std::ranges::find(ingredientVariations, kind.name, &VisualRecipeIngredientVariation::IngredientName);
  const int index = variation == ingredientVariations.end() ? 0 : variation->variationIndex;
  const bool getsCooked = kind.RequiresPreparation() || recipe->RecipeData->RequirePreparation();
  // An order looks cooked from the start. A plate follows IsPrepared as it is now, so cooking the
  // dish later does not change the sprite until Init runs again.
  const bool looksCooked = getsCooked && (recipe->IsPrepared || isAnOrder);

  const Ref<SpriteRenderer> picture = child->GetComponent<SpriteRenderer>();
  picture->sprite = (looksCooked ? kind.preparedIcons : kind.defaultIcons).at(index);
  ingredientGraphics[kind.name] = picture;
}

void VisualRecipe::Show(const IngredientData& kind, bool shown) {
  // Items without a child in the template were never registered and are skipped.
  if (const Ref<SpriteRenderer>* picture = ingredientGraphics.Find(kind.name)) (*picture)->object->SetActive(shown);
}
