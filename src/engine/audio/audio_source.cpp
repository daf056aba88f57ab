/*
 * Decides when a source is playing by its own clock, and asks AudioDevice for the sound. The
 * device reads Gain, pitch and IsPlaying back from the source.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/reflect.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/time.h"

REGISTER(MixerGroup) { FIELDS(decibels, output); }

REGISTER(AudioSource) {
  FIELDS(clip, mixerGroup, volume, pitch, loop, mute, playOnEnable, priority);
  METHODS(Play, Stop);
}

float MixerGroup::Gain() const {
  // -20 decibels give 0.1; two such groups in a row give 0.01.
  const float own = decibels <= kSilence ? 0 : std::pow(10.f, decibels / 20);
  return output ? own * output->Gain() : own;
}

void AudioSource::Play() {
  Stop();
  playing = clip && IsActiveAndEnabled();
  played = 0;
  if (playing) AudioDevice::Start(*this);
}

void AudioSource::Stop() {
  playing = false;
  AudioDevice::Stop(*this);
}

float AudioSource::Gain() const { return mute ? 0 : Clamp01(volume) * (mixerGroup ? mixerGroup->Gain() : 1); }

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnLateUpdate() {
  if (!playing) return;
  played += Time::RealDelta() * pitch;
  // The voice is not stopped here; it merely becomes free for another source.
  playing = clip && (loop || played < clip->length);
}
