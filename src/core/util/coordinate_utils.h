#pragma once

#include "engine/scene/scene_object.h"

// Between the world, the screen and the interface's rectangles.
namespace CoordinateUtils {
bool IsInInterval(float checkedValue, float val1, float val2, bool openIntervalLeft = false,
                  bool openIntervalRight = false);
// Where `to` is, in the space of `from`.
Vec2 SwitchToRectTransform(const SceneObject& from, const SceneObject& to);
// The rectangle's scaled size, around its position.
Rect RectTransformToScreenSpace(const SceneObject& rectangle);
Vec2 WorldTransformToRectTransform(Vec2 worldPos, const SceneObject& inRect);
}  // namespace CoordinateUtils

namespace RaycastUtils {
// Says which objects a scan can hit; empty for all.
using Filter = std::function<bool(const SceneObject&)>;

// The object of the frontmost collider under a screen point.
Ref<SceneObject> Scan(Vec2 mousePosition, const Filter& mask = {});

template <class T>
Ref<T> ScanFor(Vec2 mousePosition, const Filter& mask = {}) {
  const Ref<SceneObject> hit = Scan(mousePosition, mask);
  return hit ? hit->GetComponent<T>() : nullptr;
}
}  // namespace RaycastUtils

namespace TouchUtils {
bool IsPointerOverUIObject();
}
