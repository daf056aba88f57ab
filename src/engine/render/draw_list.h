#pragma once

#include "engine/render/graphic.h"

// One visible graphic, with all that its ancestors do to it.
struct DrawItem {
  Graphic* graphic = nullptr;
  Placement placement;
  Affine toScreen;
  // In screen units.
  Rect clip;
  float alpha = 1;
  bool grey = false;
  bool takesPointer = true;
};

// Everything visible, from back to front: the world, then the screen canvases by sorting order.
// Drawing, hit-testing and playtest all see the scene through this.
std::vector<DrawItem> BuildDrawList();
