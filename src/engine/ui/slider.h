#pragma once

#include "engine/ui/control.h"

class Image;

// A value set by dragging along the object's width; when not interactable, a plain gauge.
class Slider : public Control {
 public:
  Slider() { pressedScale = 1; }

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Image> fillImage;
  // Anchored along its parent's width.
  Ref<SceneObject> knob;
  Callback<float> onValueChanged;

  void SetValue(float wanted);
  void SetValueWithoutNotify(float wanted);

  void OnLateUpdate() override;
  bool TakesDrag(Vec2) const override { return IsInteractable(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
};
