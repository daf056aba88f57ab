#pragma once

#include "engine/scene/scene_object.h"

// The pointer during one press, in screen units.
struct PointerEvent {
  Vec2 position;
  // Since the last frame.
  Vec2 delta;
  Vec2 pressPosition;
};

// For a component on a canvas that answers the pointer. An event goes to the nearest object, from
// the graphic that was hit upward, that has a handler taking that kind.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool TakesPresses() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Released over the object that was pressed, with no other taking a drag in between.
  virtual void OnPointerClick(const PointerEvent&) {}

  // `movement` is the way the pointer has gone since the press.
  virtual bool TakesDrag(Vec2 /*movement*/) const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  virtual bool TakesWheel() const { return false; }
  virtual void OnWheel(float /*notches*/) {}
};

namespace Pointer {
// The objects whose interface graphics lie under a screen point, the frontmost first.
std::vector<Ref<SceneObject>> RaycastAll(Vec2 screenPoint);
Ref<SceneObject> Raycast(Vec2 screenPoint);
bool IsOverInterface();
// The object that would answer a press on this one.
Ref<SceneObject> PressTarget(Ref<SceneObject> hit);
// A screen point in an object's own space.
Vec2 ToLocal(const SceneObject& object, Vec2 screenPoint);

// Delivers this frame's input to the interface and to colliders.
void Dispatch();
}  // namespace Pointer
