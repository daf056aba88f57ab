#pragma once

#include "core/events/event_manager.h"
#include "engine/scene/scene_object.h"
#include "gridmatch/kitchen/tap_count.h"
#include "gridmatch/recipes/recipe.h"
#include "gridmatch/recipes/recipe_extension.h"

// A plate on which one dish is put together. A tap sends the dish on to be cooked; a double tap
// throws it away.
class Assembly : public Component {
 public:
  Ref<SceneObject> graphics;
  int Id = 0;
  RecipePtr recipe = std::make_shared<NullRecipe>();
  Ref<VisualRecipe> visualRecipe;

  // Each names this plate's id.
  Callback<RecipePtr, int> OnRecipeChanged;
  // The kind's id, the plate's, and whether the item is premium.
  Callback<int, int, bool> OnIngredientTaken;
  Callback<int> OnAssemblyReset;

  Vec2 GraphicsPosition() const { return graphics->Position(); }
  bool IsRecipeCompleted() const { return IsRealRecipe(recipe) && recipe->IsRecipeCompleted(); }
  bool IsAvailable() const { return recipe && !IsRealRecipe(recipe); }
  void SetRecipe(RecipePtr placed);
  void Reset();

  RecipeExtension::Verdict CanTakeIngredient(const IngredientData* kind) const;
  virtual bool TakesIngredient(IngredientData* kind, bool premium);

  // The first tap of a double tap is also a single one.
  void OnClick();
  virtual void OnTap();
  virtual void OnDoubleTap();

 private:
  bool IsOpenForItems() const;

  TapCount consecutiveTaps;
};

struct OnAssemblyTap_Event : GameEvent {
  OnAssemblyTap_Event(Ref<::Assembly> assembly, bool shouldDiscard)
      : Assembly(assembly), ShouldDiscard(shouldDiscard) {}

  Ref<::Assembly> Assembly;
  bool ShouldDiscard = false;
};
