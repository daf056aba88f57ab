/*
 * Turns pinches and the mouse wheel into a scale for the object, with Zoom as the gate that keeps
 * the limits. A frame with two touches runs Pinch first, which scales and then moves the pivot
 * between the fingers, so that later scaling grows from there.
 */
#include "core/ui/pan_zoom.h"

#include "engine/engine.h"

REGISTER(PanZoom) { FIELDS(zoomOutMin, zoomOutMax, zoomSpeed, scrollView, pivotChangeThreshold); }

namespace {
constexpr float kZoomPerNotch = 0.1f;
}

void PanZoom::Zoom(float increment) {
  // With the default limits, a scale of 2.95 plus 0.1 is clamped to 3.
  if (increment == 0 || (increment > 0 && object->scale.x >= zoomOutMax)) return;
  object->SetScale(Clamp(object->scale.x + increment, zoomOutMin, zoomOutMax));
}

void PanZoom::ChangePivot(Ref<SceneObject> rectangle, Vec2 newPivot) const {
  if (!rectangle || Distance(rectangle->pivot, newPivot) <= pivotChangeThreshold) return;
  // Makes up for the pivot's shift: from 0.5 to 0.75 on a width of 200 at scale 2 moves the
  // position by 100.
  const Vec2 position =
      rectangle->LocalPosition() + (newPivot - rectangle->pivot) * rectangle->Size() * object->scale.x;
  rectangle->pivot = newPivot;
  rectangle->SetLocalPosition(position);
}

void PanZoom::OnUpdate() {
  if (const std::vector<Touch>& touches = Input::Touches(); touches.size() == 2) {
    // Off for a moment, which ends the drag that the first finger began.
    scrollView->SetEnabled(false);
    Pinch(touches[0], touches[1]);
  }
  scrollView->SetEnabled(true);
  Zoom(Input::Wheel() * kZoomPerNotch);
}

void PanZoom::Pinch(const Touch& first, const Touch& second) {
  const float before = Distance(first.position - first.delta, second.position - second.delta);
  Zoom((Distance(first.position, second.position) - before) * zoomSpeed);

  const Rect rect = object->Place().rect;
  // An empty rectangle would mean dividing by zero below.
  if (rect.IsEmpty()) return;
  const Vec2 fromCorner = Pointer::ToLocal(*object, (first.position + second.position) / 2) - rect.min;
  ChangePivot(object, {fromCorner.x / rect.Size().x, fromCorner.y / rect.Size().y});
}
