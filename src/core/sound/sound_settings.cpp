/*
 * Mirrors two mute flags in the preferences as 1 or 0 and in the mixer as silence or 0 decibels.
 * SetMixer reads the flags, so each setter changes its flag first; OnStart restores both, taking
 * any nonzero value as mute.
 */
#include "core/sound/sound_settings.h"

#include "engine/engine.h"

REGISTER(SoundSettings) {}

namespace {
constexpr char kMusicKey[] = "Music";
constexpr char kSfxKey[] = "SFX";

void SetLevel(const std::string& fader, bool mute) {
  Assets::Get<MixerGroup>("mixer/" + fader).decibels = mute ? MixerGroup::kSilence : 0;
}

void SetMixer() {
  SetLevel("MusicVolume", SoundSettings::muteMusic);
  SetLevel("SFXVolume", SoundSettings::muteSfx);
}
}  // namespace

void SoundSettings::SetMuteMusic(bool mute) {
  muteMusic = mute;
  Prefs::SetInt(kMusicKey, mute);
  SetMixer();
}

void SoundSettings::SetMuteSfx(bool mute) {
  muteSfx = mute;
  Prefs::SetInt(kSfxKey, mute);
  SetMixer();
}

void SoundSettings::OnStart() {
  muteMusic = Prefs::GetInt(kMusicKey) != 0;
  muteSfx = Prefs::GetInt(kSfxKey) != 0;
  SetMixer();
}
