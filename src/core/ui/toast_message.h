#pragma once

#include "engine/scene/scene_object.h"

class Label;

// The scene's one short line of text, which fades by itself.
class ToastMessage : public Component {
 public:
  static inline Ref<ToastMessage> Instance;

  Ref<SceneObject> toast;
  Ref<Label> text;

  void ShowToast(std::string message);
  // The size stays for later toasts.
  void ShowToast(std::string message, int fontSize);

  void OnCreate() override;
};
