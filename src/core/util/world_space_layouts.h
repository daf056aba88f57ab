#pragma once

#include "engine/scene/component.h"

// Lays its children out in the world, row by row. Its object belongs at the origin.
class WorldSpaceGrid : public Component {
 public:
  int noLines = 0;
  int noColumns = 0;
  float cellSize = 1;
  float spacing = 0;
  // The number of lines that the given cell size is meant for; fewer lines give bigger cells.
  int maxLines = 1;
  float scaleRatio = 1;
  Vec2 gridPos;
  // The centre of the top-left cell.
  Vec2 topLeftCorner;

  // Each call scales the children by `scaleRatio` again.
  void ArrangeItems(float givenCellSize, int lines, int columns);
};

// Lines its children up in the world, and gives their sprites one size.
class WorldSpaceLayout : public Component {
 public:
  enum class Type { Vertical = 0, Horizontal = 1 };

  Type layoutType = Type::Vertical;
  float cellSize = 1;
  float spacing = 0;

  // As of the last arrangement: the place of this object, and of its first child.
  Vec2 pos;
  Vec2 topLeftCorner;

  void ArrangeItems();
};
