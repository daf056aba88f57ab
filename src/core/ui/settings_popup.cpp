/*
 * Loads the saved music and sound choices into two toggles when enabled, and writes each change
 * back until disabled.
 */
#include "core/ui/settings_popup.h"

#include "core/prefs/user_prefs.h"
#include "engine/engine.h"

REGISTER(SettingsPopup, PopupBase) { FIELDS(musicToggle, sfxToggle); }

void SettingsPopup::OnEnable() {
  musicToggle->SetIsOn(GeneralPlayerSettingsStrings::MusicEnabled());
  sfxToggle->SetIsOn(GeneralPlayerSettingsStrings::SoundsEnabled());
  // Listening begins only after both toggles are set, so filling them in is not taken for the
  // player's change and saved again.
  musicToggle->onValueChanged.Add(this, &SettingsPopup::MusicToggle);
  sfxToggle->onValueChanged.Add(this, &SettingsPopup::SFXToggle);
}

void SettingsPopup::OnDisable() {
  musicToggle->onValueChanged.RemoveAll(this);
  sfxToggle->onValueChanged.RemoveAll(this);
}

void SettingsPopup::MusicToggle() const { GeneralPlayerSettingsStrings::SetMusicEnabled(musicToggle->isOn); }
void SettingsPopup::SFXToggle() const { GeneralPlayerSettingsStrings::SetSoundsEnabled(sfxToggle->isOn); }
