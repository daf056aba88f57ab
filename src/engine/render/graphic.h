#pragma once

#include "engine/scene/scene_object.h"

class Painter;
struct Sprite;

// Base of everything that is drawn. Any graphic works both in the world and on a canvas.
class Graphic : public Component {
 public:
  Graphic() : Component(Role::Graphic) {}

  Color color;
  // Among the graphics of the same canvas or sorting group, higher is in front; equals are drawn
  // in hierarchy order.
  int order = 0;
  bool grey = false;
  bool additive = false;
  // On a canvas: takes the pointer, hiding what is behind it from presses.
  bool raycastTarget = false;

  void SetAlpha(float alpha) { color.a = alpha; }
  virtual void Draw(Painter& painter, const Placement& placement) = 0;
  // The picture it draws, if any, so that the pictures of a frame can be read side by side first.
  virtual const Sprite* Picture() const { return nullptr; }
};

// Draws everything under it as one piece, at this order among its own neighbours.
class SortingGroup : public Component {
 public:
  SortingGroup() : Component(Role::SortingGroup) {}

  int order = 0;
  // Among equals, what stands lower on screen is in front.
  bool sortByY = false;
};
