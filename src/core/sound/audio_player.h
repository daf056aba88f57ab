#pragma once

#include "engine/scene/component.h"

struct AudioClip;
class AudioSource;
class MixerGroup;
class SoundDatabase;

// Makes the short-lived sources that the sound manager plays, and fades them.
class AudioPlayer : public Component {
 public:
  void Inject(SoundDatabase* database) { soundsHolder = database; }
  // A playing source on a new child named after the clip; nothing when there is no clip.
  Ref<AudioSource> CreateAndPlayAudio(const AudioClip* clip, float volume, MixerGroup* mixerGroup, bool loop,
                                      bool fadeIn, float fadeDuration, float pitch);
  // Takes over from any fade that the source is in.
  void Fade(Ref<AudioSource> source, float volumeFrom, float volumeTo, float duration);

  void OnCreate() override;

 private:
  SoundDatabase* soundsHolder = nullptr;
};
