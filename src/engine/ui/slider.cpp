/*
 * Maps a pointer's place along the object's width to a value between the limits, and on each late
 * update maps the stored value back to a share that drives the fill and the knob.
 */
#include "engine/ui/slider.h"

#include "engine/assets/reflect.h"
#include "engine/ui/image.h"

REGISTER(Slider, Control) { FIELDS(value, minValue, maxValue, wholeNumbers, fillImage, knob, onValueChanged); }

void Slider::SetValueWithoutNotify(float wanted) {
  value = Clamp(wholeNumbers ? std::nearbyint(wanted) : wanted, minValue, maxValue);
}

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueWithoutNotify(wanted);
  // The clamped result is compared, so dragging on past an end of the track notifies nobody.
  if (value != before) onValueChanged(value);
}

void Slider::OnLateUpdate() {
  const float share = InverseLerp(minValue, maxValue, value);
  if (fillImage) fillImage->SetFill(share);
  if (knob) knob->anchorMin.x = knob->anchorMax.x = share;
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Rect track = object->Place().rect;
  SetValue(
      Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, Pointer::ToLocal(*object, event.position).x)));
}
