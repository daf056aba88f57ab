/*
 * Wraps the common sound requests as events and raises them on the bus. The play functions differ
 * in whether the sound is tracked, loops and fades in; the two stop functions differ only in the
 * fade.
 */
#include "core/sound/sound_events.h"

namespace {
constexpr float kFadeSeconds = 1;
constexpr float kWholeClip = -1;

void PlayOnce(std::string eventId, bool cached, float pitch) {
  EventManager::Raise(PlaySoundEvent(std::move(eventId), cached, false, kFadeSeconds, false, kWholeClip, pitch, false));
}
}  // namespace

void Sounds::Play(std::string eventId, float pitch) { PlayOnce(std::move(eventId), false, pitch); }

void Sounds::PlayCached(std::string eventId, float pitch) { PlayOnce(std::move(eventId), true, pitch); }

void Sounds::Stop(std::string eventId) { EventManager::Raise(StopSoundEvent(std::move(eventId), false, kFadeSeconds)); }

void Sounds::PlayMusic(std::string eventId) {
  // Tracked, so that StopMusic can end it later.
  EventManager::Raise(PlaySoundEvent(std::move(eventId), true, true, kFadeSeconds, true, kWholeClip, 1, false));
}

void Sounds::StopMusic(std::string eventId) {
  EventManager::Raise(StopSoundEvent(std::move(eventId), true, kFadeSeconds));
}
