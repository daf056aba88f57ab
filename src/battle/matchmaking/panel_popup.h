#pragma once

#include "core/ui/popup_system.h"

// Holds a place on the popup stack for a hint that is part of the menu's own scene. The two go
// together: the back key hides the hint, and hiding the hint frees the place.
class PanelPopup : public PopupBase {
 public:
  std::string panelName;
  PopupSystem* popupSystem = nullptr;

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  Ref<SceneObject> panel;
};
