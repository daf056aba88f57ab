/*
 * Gives each clip a source on a child object of its own, at master volume times the requested
 * volume, and fades by tween. Inject must precede the first clip played.
 */
#include "core/sound/audio_player.h"

#include "core/sound/sound_database.h"
#include "engine/engine.h"

REGISTER(AudioPlayer) {}

void AudioPlayer::OnCreate() { object->KeepAcrossScenes(); }

Ref<AudioSource> AudioPlayer::CreateAndPlayAudio(const AudioClip* clip, float volume, MixerGroup* mixerGroup, bool loop,
                                                 bool fadeIn, float fadeDuration, float pitch) {
  if (!clip) return nullptr;
  // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
  const std::string clipName = clip->name.substr(clip->name.rfind('/') + 1);
  const Ref<AudioSource> source = SceneObject::Create(clipName, object)->AddComponent<AudioSource>();
  source->clip = clip;
  source->volume = soundsHolder->masterVolume * volume;
  source->mixerGroup = mixerGroup;
  source->loop = loop;
  source->pitch = pitch;
  source->Play();
  if (fadeIn) Fade(source, 0, source->volume, fadeDuration);
  return source;
}

void AudioPlayer::Fade(Ref<AudioSource> source, float volumeFrom, float volumeTo, float duration) {
  // An older fade left running would go on writing the same volume.
  Tweens::KillAllOn(source);
  source->volume = volumeFrom;
  Tweens::Number(source, volumeFrom, volumeTo, duration, [source](float volume) { source->volume = volume; });
}
