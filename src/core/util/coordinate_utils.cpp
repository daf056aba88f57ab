/*
 * Converts points and rectangles between world, screen and local space, and finds the object under
 * a screen point.
 */
#include "core/util/coordinate_utils.h"

#include "engine/engine.h"

bool CoordinateUtils::IsInInterval(float checkedValue, float val1, float val2, bool openIntervalLeft,
                                   bool openIntervalRight) {
  // From 0 to 1 with the left end open, 0 fails and 1 passes. The ends must be in order: with val1
  // above val2 nothing passes.
  return (openIntervalLeft ? val1 < checkedValue : val1 <= checkedValue) &&
         (openIntervalRight ? checkedValue < val2 : checkedValue <= val2);
}

Vec2 CoordinateUtils::SwitchToRectTransform(const SceneObject& from, const SceneObject& to) {
  return from.ToLocal(to.Position());
}

Rect CoordinateUtils::RectTransformToScreenSpace(const SceneObject& rectangle) {
  return Rect::Around(rectangle.Position(), rectangle.Size() * rectangle.Place().toWorld.Scale());
}

Vec2 CoordinateUtils::WorldTransformToRectTransform(Vec2 worldPos, const SceneObject& inRect) {
  return Pointer::ToLocal(inRect, Camera::WorldToScreen(worldPos));
}

Ref<SceneObject> RaycastUtils::Scan(Vec2 mousePosition, const Filter& mask) {
  // The first collider that passes the mask wins, so one that is filtered out does not block those
  // after it.
  for (const Ref<Collider>& collider : Collider::AllAt(Camera::ScreenToWorld(mousePosition))) {
    if (!mask || mask(*collider->object)) return collider->object;
  }
  return nullptr;
}

bool TouchUtils::IsPointerOverUIObject() { return Pointer::IsOverInterface(); }
