/*
 * Places an object's children in a grid or a single line, in child order. Both layouts add cell
 * size and spacing into a pitch, find the place of the first child and step on from there.
 */
#include "core/util/world_space_layouts.h"

#include "engine/engine.h"

REGISTER(WorldSpaceGrid) { FIELDS(noLines, noColumns, cellSize, spacing, maxLines, scaleRatio); }
REGISTER_ENUM(WorldSpaceLayout::Type, Vertical, Horizontal);
REGISTER(WorldSpaceLayout) {
  FIELDS(layoutType, cellSize, spacing);
  METHODS(ArrangeItems);
}

void WorldSpaceGrid::ArrangeItems(float givenCellSize, int lines, int columns) {
  constexpr float kEnlargedCellShare = 0.9f;
  noLines = lines;
  noColumns = columns;
  if (lines <= 0) return;

  gridPos = Position();
  // A given size of 1 meant for 6 lines becomes 2 when there are only 3.
  cellSize = givenCellSize * maxLines / lines;
  const float pitch = cellSize + spacing;
  // Half the grid's extent between centres: 2 lines of 3 columns with a pitch of 2 start at (-2,
  // 1) from `gridPos`.
  topLeftCorner = gridPos + Vec2{1.f - columns, lines - 1.f} * 0.5f * pitch;
  if (lines < maxLines) scaleRatio = maxLines * kEnlargedCellShare / lines;

  for (int i = 0; i < object->ChildCount(); ++i) {
    const Ref<SceneObject> cell = object->Child(i);
    // The max avoids dividing by zero columns. With 3 columns, child 5 lands in row 1, column 2.
    const int row = i / std::max(columns, 1);
    const int column = i - row * columns;
    cell->scale *= scaleRatio;
    if (i < lines * columns) cell->SetLocalPosition(topLeftCorner + Vec2{pitch * column, -pitch * row});
  }
}

void WorldSpaceLayout::ArrangeItems() {
  pos = object->LocalPosition();
  const float pitch = cellSize + spacing;
  const int count = object->ChildCount();
  const bool horizontal = layoutType == Type::Horizontal;
  topLeftCorner = horizontal ? Vec2{pos.x - (count - 1) * 0.5f * pitch, 0} : Vec2{0, pos.y + count * 0.5f * pitch};
  // Vertical items run downwards, so their step is negative.
  const Vec2 step = horizontal ? Vec2{pitch, 0} : Vec2{0, -pitch};

  for (int i = 0; i < count; ++i) {
    const Ref<SceneObject> item = object->Child(i);
    if (const Ref<SpriteRenderer> picture = item->GetComponent<SpriteRenderer>()) picture->size = {cellSize, cellSize};
    item->SetLocalPosition(topLeftCorner + step * static_cast<float>(i));
  }
}
