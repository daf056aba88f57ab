#pragma once

#include "core/ui/popup_system.h"

class Toggle;

struct SettingChangedEvent : GameEvent {
  SettingChangedEvent(std::string settingId, bool toggle) : settingId(std::move(settingId)), toggle(toggle) {}

  std::string settingId;
  bool toggle;
};

// The switches for music and sound effects, which are kept in the save.
class SettingsPopup : public PopupBase {
 public:
  Ref<Toggle> musicToggle;
  Ref<Toggle> sfxToggle;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void MusicToggle() const;
  void SFXToggle() const;
};
