#pragma once

#include "board/grid/matrix.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

class IngredientData;
class SpriteRenderer;
class TweenAnimation;

// One owner's look for a cell.
struct GridCellBackground {
  const Sprite* normalBackground = nullptr;
  const Sprite* premiumBackground = nullptr;
};

// One square of the grid. It belongs to the player or to the opponent, shows one item, and turns
// over when that is taken.
class GridCell : public Component {
 public:
  Ref<TweenAnimation> rotationTween;
  Ref<TweenAnimation> ingredientTween;
  GridCellBackground playerSprite;
  GridCellBackground opponentSprite;
  Ref<SpriteRenderer> background;
  Ref<SpriteRenderer> icon;
  Color highlightColor;

  // Row and column.
  GridPos pos;
  // Both are told before the change is made.
  Callback<Ref<GridCell>> OnOwnerChanged;
  // The old item, the new one, and whether the cell is the player's.
  Callback<IngredientData*, IngredientData*, bool> OnIngredientChanged;

  void Init(int x, int y, bool playerCell);

  bool IsPlayerCell() const { return isPlayerCell; }
  void SetIsPlayerCell(bool playerCell);
  IngredientData* Ingredient() const { return ingredient; }
  void SetIngredient(IngredientData* item);

  virtual void SetIconObject(Ref<SceneObject>) {}
  virtual Ref<SceneObject> GetIconObject() const;
  virtual void SetHavePremiumIngredient(bool premium);
  virtual bool HavePremiumIngredient() const { return havePremiumIngredient; }
  // While it turns over.
  virtual bool IsBusy() const { return isAnimating; }
  // Start it on this cell. The callback runs half way through the turn.
  virtual Routine RotateAnimation(Action callback);
  virtual void IngredientIdleAnimation(bool shouldPlay);
  virtual void Highlight();
  virtual void Unhighlight();
  virtual void OnClick();

  void OnPressed() override { OnClick(); }

 private:
  const GridCellBackground& OwnerSprites() const { return isPlayerCell ? playerSprite : opponentSprite; }

  IngredientData* ingredient = nullptr;
  bool isAnimating = false;
  bool isPlayerCell = false;
  bool havePremiumIngredient = false;
};

// A cell of the summon grid, whose tint is left to the mana display.
class GridCellTD : public GridCell {
 public:
  void Highlight() override {}
  void Unhighlight() override {}
};
