#pragma once

#include "engine/scene/component.h"

// Tells a click from a drag and its drop, whatever lies under the pointer.
class MouseEvents : public Component {
 public:
  static inline Ref<MouseEvents> Instance;

  Callback<> OnClicked;
  Callback<> OnDrag;
  Callback<> OnDrop;
  bool mouseDown = false;
  // In the world: where the pointer was last held, and where it went down.
  Vec2 mousePos;
  Vec2 startMousePos;

  bool Dragging() const { return dragging; }
  // Also gives the notice of a drag or a drop.
  void SetDragging(bool value);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  bool dragging = false;
};
