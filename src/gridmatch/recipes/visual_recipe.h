#pragma once

#include <string>

#include "engine/base/containers.h"
#include "engine/scene/scene_object.h"
#include "gridmatch/forward.h"

class SpriteRenderer;

// The picture of a dish, made of one child for each kind of item, named as the kind is. An order
// shows what is wanted; a plate shows what is on it.
class VisualRecipe : public Component {
 public:
  // Picks one of a kind's sprites, such as the slice in place of the whole cheese.
  struct VisualRecipeIngredientVariation {
    std::string IngredientName;
    int variationIndex = 0;
  };

  // Where it sits on a plate.
  Vec2 assemblyOffset;
  std::vector<VisualRecipeIngredientVariation> ingredientVariations;
  OrderedMap<std::string, Ref<SpriteRenderer>> ingredientGraphics;

  // Draws a recipe from its own template.
  static Ref<VisualRecipe> Spawn(const RecipePtr& recipe, Vec2 position, Ref<SceneObject> parent, bool asOrder);
  // Destroys the picture, if there is one, and forgets it.
  static void Clear(Ref<VisualRecipe>& visual);

  virtual void Init(RecipePtr shown, bool asOrder);
  virtual void UpdateVisuals();
  virtual void MarkAsFinished() {}

 private:
  void Dress(const IngredientData& kind);
  void Show(const IngredientData& kind, bool shown);

  RecipePtr recipe;
  bool isAnOrder = true;
};
