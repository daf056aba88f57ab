#pragma once

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

// A fader that many sources play through.
class MixerGroup : public Asset {
 public:
  // At this level and below, a group is silent.
  static constexpr float kSilence = -80;

  float decibels = 0;
  MixerGroup* output = nullptr;

  // The factor that this group and those after it apply.
  float Gain() const;
};

// Plays one clip at a time. It keeps time by the frame loop, so it behaves alike with no sound card.
class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  MixerGroup* mixerGroup = nullptr;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  // When voices run out, the highest number gives way.
  int priority = 128;

  void Play();
  void Stop();
  bool IsPlaying() const { return playing; }
  float Gain() const;

  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  bool playing = false;
  float played = 0;
};
