#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

// A band through a list of points. The sprite is stretched along each stretch of it.
class LineRenderer : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  std::vector<Vec2> points;
  float width = 0.1f;
  // Off, the points are in the object's own space.
  bool worldSpace = true;

  void Draw(Painter& painter, const Placement& placement) override;
  const Sprite* Picture() const override { return sprite; }
};
