/*
 * Switches music and effects on and off from a popup. Each handler changes SoundSettings first and
 * then has ShowMutes redraw from it, so the popup keeps no mute state of its own.
 */
#include "battle/match/sound_popup.h"

#include "battle/match/base_match_manager.h"
#include "core/analytics/menu_analytics_events.h"
#include "core/sound/sound_settings.h"
#include "engine/engine.h"

REGISTER(SoundPopup) {
  FIELDS(soundOn, soundOff, musicOn, musicOff, backImage, popupPanel, muteMusicButton, muteSFXButton, redPanel,
         greenPanel);
  METHODS(MuteUnmuteMaster, ClosePopupPanel, MuteUnmuteMusic, MuteUnmuteSFX);
}

void SoundPopup::MuteUnmuteMaster() {
  showPopup = !showPopup;
  ShowMutes();
  popupPanel->SetActive(showPopup);
  backImage->SetActive(showPopup);
  // There may be no match. In the tutorial CanInteractWithUnits is left as it is, so closing the
  // popup does not unlock the dragons there.
  const Ref<BaseMatchManager> match = BaseMatchManager::Instance;
  if (match && !match->InTutorial) match->CanInteractWithUnits = !showPopup;
}

void SoundPopup::MuteUnmuteMusic() {
  SoundSettings::SetMuteMusic(!SoundSettings::muteMusic);
  // The tutorial can stop time, and the physics steps with it.
  ShowMutes();
  // The event carries whether the music is on, the opposite of the flag: muting sends false.
  EventManager::Raise(SETTINGS_MUSIC_TOGGLE(!SoundSettings::muteMusic));
}

void SoundPopup::MuteUnmuteSFX() {
  SoundSettings::SetMuteSfx(!SoundSettings::muteSfx);
  ShowMutes();
  EventManager::Raise(SETTINGS_SOUND_TOGGLE(!SoundSettings::muteSfx));
}

void SoundPopup::ShowMutes() {
  const auto show = [this](bool muted, Ref<SceneObject> on, Ref<SceneObject> off, Ref<Image> button) {
    on->SetActive(!muted);
    off->SetActive(muted);
    button->sprite = muted ? redPanel : greenPanel;
  };
  show(SoundSettings::muteMusic, soundOn, soundOff, muteMusicButton);
  show(SoundSettings::muteSfx, musicOn, musicOff, muteSFXButton);
}
