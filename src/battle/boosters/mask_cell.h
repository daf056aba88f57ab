#pragma once

#include "engine/anim/tween.h"
#include "engine/render/sprite.h"

class GridCellTD;
class SpriteRenderer;

// Shows how long a taken cell has left: its true owner's colour creeps back over it.
class MaskCell : public Component {
 public:
  Ref<GridCellTD> cell;
  Ref<SpriteRenderer> maskParent;
  const Sprite* playerBackground = nullptr;
  Ref<SceneObject> playerGlow;
  const Sprite* opponentBackground = nullptr;
  // Starts flat at the cell's edge and grows to cover it.
  Ref<SceneObject> mask;
  Callback<> OnComplete;

  void StartAnim(float duration);
  void StopAnim();
  void CompleteAnim();

  void OnStart() override;

 private:
  Tween moveTween;
  Tween scaleTween;
};
