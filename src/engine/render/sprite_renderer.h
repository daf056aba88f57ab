#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

// A picture in the world, with the sprite's pivot at the object's position.
class SpriteRenderer : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  // The box that the picture is fitted into; zero for its natural size. A nine-sliced sprite
  // fills the box.
  Vec2 size;
  // Fills the box whatever the picture's proportions.
  bool stretch = false;
  bool flipX = false;
  bool flipY = false;

  // What the picture covers, in the object's own space.
  Rect LocalBounds() const;
  void Draw(Painter& painter, const Placement& placement) override;
  const Sprite* Picture() const override { return sprite; }

 private:
  float NaturalScale() const;
};
