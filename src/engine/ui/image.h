#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

// How a partly filled image is cut. Radial starts at the top and goes clockwise.
enum class FillMethod { Horizontal, Vertical, Radial };

// A picture that fills its object's rectangle; with no sprite, a flat colour. An object authored
// without a size takes the sprite's.
class Image : public Graphic {
 public:
  Image() { raycastTarget = true; }

  const Sprite* sprite = nullptr;
  // Shown in place of `sprite` while it is set.
  const Sprite* overrideSprite = nullptr;
  // A plain sprite is fitted into the rectangle; this stretches it instead.
  bool stretch = false;
  // Or covers the rectangle, cutting off what sticks out.
  bool cover = false;
  // The size of a nine-sliced sprite's borders.
  float sliceScale = 1;
  float fill = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Fills from the right, from the top, or anticlockwise.
  bool fillReversed = false;

  void SetFill(float amount) { fill = Clamp01(amount); }
  void SetNativeSize();

  void OnAuthored() override;
  void Draw(Painter& painter, const Placement& placement) override;
  const Sprite* Picture() const override { return overrideSprite ? overrideSprite : sprite; }

 private:
  void DrawRadial(Painter& painter, const Sprite& shown, const Rect& where) const;
};
