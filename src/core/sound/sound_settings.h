#pragma once

#include "engine/scene/component.h"

// The mutes of the sound popup in a match. They work on the mixer, apart from the switches of the
// settings popup, and are kept in the device's preferences.
class SoundSettings : public Component {
 public:
  static inline bool muteMusic = false;
  static inline bool muteSfx = false;

  // These also set the mixer and store the choice.
  static void SetMuteMusic(bool mute);
  static void SetMuteSfx(bool mute);

  void OnStart() override;
};
