#pragma once

#include "engine/input/pointer.h"

// Lets the player drag a larger child around inside this object's rectangle, with inertia. Give the
// object a Mask, and an image to catch the pointer.
class ScrollView : public Component, public PointerHandler {
 public:
  // Elastic gives a little at the ends and springs back.
  enum class Movement { Unrestricted, Elastic, Clamped };

  Ref<SceneObject> content;
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  Callback<Vec2> onValueChanged;

  // 0 shows the content's left or bottom end, 1 its right or top end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }
  // The position that brings an object inside the content nearest to the middle.
  Vec2 PositionCentering(const SceneObject& target) const;
  void StopMovement() { velocity = {}; }

  // After the layouts, which size the content.
  int ExecutionOrder() const override { return 10; }
  void OnLateUpdate() override;
  void OnDisable() override;
  bool TakesDrag(Vec2 movement) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging = false; }
  bool TakesWheel() const override { return vertical; }
  void OnWheel(float notches) override;

 protected:
  // Moves the content while the player does not.
  virtual void Coast(float delta);

  Vec2 velocity;

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Rect ContentRect() const;
  // The move that would bring the content back within its ends.
  Vec2 Correction() const;

  bool dragging = false;
  Vec2 grabOffset;
  Vec2 lastPosition;
};

// A horizontal scroll view that comes to rest on whole pages: the content's active children, which
// it lays side by side at its own size.
class Pager : public ScrollView {
 public:
  Pager();

  Callback<int> onPageChanged;

  int CurrentPage() const { return page; }
  int PageCount() const;
  void GoToPage(int index);
  void JumpToPage(int index);
  void NextPage() { GoToPage(page + 1); }
  void PreviousPage() { GoToPage(page - 1); }

  void OnLateUpdate() override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void Coast(float delta) override;

 private:
  int page = 0;
};
