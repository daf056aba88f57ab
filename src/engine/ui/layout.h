#pragma once

#include "engine/ui/label.h"

// Places its object's active children, keeping their sizes, at the end of every frame. Disabled, it
// leaves them where they are.
class LayoutGroup : public Component {
 public:
  LayoutGroup() : Component(Role::Layout) {}

  Edges padding;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // Takes the children last to first.
  bool reversed = false;

  // The room that the children and padding need.
  virtual Vec2 PreferredSize() const = 0;
  virtual void Arrange() = 0;

  void OnLateUpdate() override;

 protected:
  std::vector<SceneObject*> Members() const;
  Rect InnerRect() const;
  // Where a block of this size sits in the inner rectangle.
  Rect Aligned(Vec2 size) const;
};

// A single line of children.
class LineLayout : public LayoutGroup {
 public:
  float spacing = 0;
  // Makes the children as thick as the group.
  bool expand = false;

  Vec2 PreferredSize() const override;
  void Arrange() override;

 protected:
  explicit LineLayout(int axis) : axis(axis) {}

 private:
  int axis;
};

// From left to right.
class Row : public LineLayout {
 public:
  Row() : LineLayout(0) {}
};

// From top to bottom.
class Column : public LineLayout {
 public:
  Column() : LineLayout(1) { verticalAlign = VerticalAlign::Top; }
};

// Rows of equal cells, from the top.
class GridLayout : public LayoutGroup {
 public:
  GridLayout() { verticalAlign = VerticalAlign::Top; }

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  // 0 for as many as fit.
  int columns = 0;
  // Centres a last row that is not full.
  bool centerLastRow = false;

  Vec2 PreferredSize() const override;
  void Arrange() override;

 private:
  int ColumnCount() const;
};

// Sizes its object to the layout group or label on it.
class SizeFitter : public Component {
 public:
  SizeFitter() : Component(Role::Fitter) {}

  bool horizontal = false;
  bool vertical = false;
  Vec2 minSize;

  void Fit();
  void OnLateUpdate() override;
};

// Keeps an object out of its parent's layout.
class IgnoreLayout : public Component {};

// Does at once what the end of the frame would, for an object and all under it.
void RebuildLayout(Ref<SceneObject> root);
