#pragma once

#include "engine/ui/control.h"

class Label;

// A field to type into. A tap gives it the keyboard; Enter or a press elsewhere takes it away.
class TextInput : public Control {
 public:
  TextInput() { pressedScale = 1; }

  std::string text;
  Ref<Label> label;
  // Shown while the field is empty and idle.
  Ref<SceneObject> placeholder;
  // 0 for no limit.
  int characterLimit = 0;
  bool multiline = false;
  Callback<const std::string&> onValueChanged;
  Callback<const std::string&> onEndEdit;

  void SetText(std::string newText);
  bool IsFocused() const { return focused; }

  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent&) override { focused = IsInteractable(); }

 private:
  void EndEdit();

  bool focused = false;
};
