#pragma once

#include "engine/scene/component.h"

// The root of a piece of interface. An outermost screen canvas always covers the screen. Disabled,
// a canvas neither draws nor takes input, while its objects keep running.
class Canvas : public Component {
 public:
  Canvas() : Component(Role::Canvas) {}

  // Higher is in front. A world canvas sorts among sprites.
  int sortingOrder = 0;
  // Lets a nested canvas sort by its own order, free of outer masks.
  bool overrideSorting = false;
  // Lives in the world, under the camera, and is placed like any other object.
  bool worldSpace = false;
};

// Fades everything under it, in the world as well, and can take it out of the pointer's reach.
class CanvasGroup : public Component {
 public:
  CanvasGroup() : Component(Role::CanvasGroup) {}

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Shows its children only inside the object's rectangle.
class Mask : public Component {
 public:
  Mask() : Component(Role::Mask) {}
};
