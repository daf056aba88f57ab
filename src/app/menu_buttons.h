#pragma once

#include "engine/scene/scene_object.h"

class PopupSystem;
class UIMatchmaking;

// Asks whether to quit when the back key finds nothing else to close.
class ExitPopup : public Component {
 public:
  Ref<SceneObject> exitPanel;
  // The back key means nothing while the search for an opponent is showing.
  Ref<UIMatchmaking> matchmaking;
  // A press of the back key that closes a popup is not a wish to leave.
  PopupSystem* popupSystem = nullptr;

  void ExitApp() const;
  void Stay() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowPopup();
};

// Lets a button open a popup by its name.
class PopupOpener : public Component {
 public:
  void Open(std::string popupName) const;
};

namespace Zv::TowerDefence {
// The developers' shortcuts in the menu. They show in debug builds only.
class UIExample : public Component {
 public:
  void ThrowEvent() const;
  void GoToStressTest() const;
  void ShowCheats() const;

  void OnCreate() override;
};
}  // namespace Zv::TowerDefence
