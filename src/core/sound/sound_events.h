#pragma once

#include <algorithm>
#include <string>

#include "core/events/event_manager.h"

// A `cached` sound is tracked, so that it can be stopped and counts toward its limit. A `playTime` of
// 0 or less plays the whole clip.
struct PlaySoundEvent : GameEvent {
  PlaySoundEvent(std::string eventId, bool cached, bool fadeIn, float fadeDuration, bool loop, float playTime,
                 float pitch, bool isUnique)
      : eventId(std::move(eventId)),
        cached(cached || isUnique),
        fadeIn(fadeIn),
        fadeDuration(fadeDuration),
        loop(loop),
        playTime(playTime),
        pitch(pitch),
        isUnique(isUnique) {}

  std::string eventId;
  bool cached;
  bool fadeIn;
  float fadeDuration;
  bool loop;
  float playTime;
  float pitch;
  bool isUnique;
};

struct StopSoundEvent : GameEvent {
  StopSoundEvent(std::string eventId, bool fadeOut, float fadeOutDuration)
      : eventId(std::move(eventId)), fadeOut(fadeOut), fadeOutDuration(fadeOutDuration) {}

  std::string eventId;
  bool fadeOut;
  float fadeOutDuration;
};

struct StopSoundsCategoryEvent : GameEvent {
  StopSoundsCategoryEvent(std::string category, bool fadeOut, float fadeOutDuration)
      : category(std::move(category)), fadeOut(fadeOut), fadeOutDuration(fadeOutDuration) {}

  std::string category;
  bool fadeOut;
  float fadeOutDuration;
};

struct LowerSoundVolumeEvent : GameEvent {
  LowerSoundVolumeEvent(std::string eventId, float toVolumePercentage, float fadeDuration)
      : eventId(std::move(eventId)),
        toVolumePercentage(std::min(toVolumePercentage, 100.f)),
        fadeDuration(fadeDuration) {}

  std::string eventId;
  float toVolumePercentage;
  float fadeDuration;
};

struct LowerSoundsCategoryVolumeEvent : GameEvent {
  LowerSoundsCategoryVolumeEvent(std::string category, float toVolumePercentage, float fadeDuration,
                                 bool applyForNewSoundsInThisCategory)
      : category(std::move(category)),
        toVolumePercentage(std::min(toVolumePercentage, 100.f)),
        fadeDuration(fadeDuration),
        applyForNewSoundsInThisCategory(applyForNewSoundsInThisCategory) {}

  std::string category;
  float toVolumePercentage;
  float fadeDuration;
  bool applyForNewSoundsInThisCategory;
};

struct SetDefaultSoundVolumeEvent : GameEvent {
  SetDefaultSoundVolumeEvent(std::string eventId, float fadeDuration)
      : eventId(std::move(eventId)), fadeDuration(fadeDuration) {}

  std::string eventId;
  float fadeDuration;
};

struct SetDefaultSoundsCategoryVolumeEvent : GameEvent {
  SetDefaultSoundsCategoryVolumeEvent(std::string category, float fadeDuration)
      : category(std::move(category)), fadeDuration(fadeDuration) {}

  std::string category;
  float fadeDuration;
};

// The usual requests, raised on the bus.
namespace Sounds {
// An interface cue: played once and forgotten.
void Play(std::string eventId, float pitch = 1);
// An effect that may be stopped or counted: hits, kills, abilities.
void PlayCached(std::string eventId, float pitch = 1);
void Stop(std::string eventId);
// Music loops, and fades in and out over a second.
void PlayMusic(std::string eventId);
void StopMusic(std::string eventId);
}  // namespace Sounds
