/*
 * Turns sound events from the bus into audio sources and looks after them until they are
 * destroyed. PlaySound puts each source on an object under its category's holder, and if the event
 * asks for it, also tracks the source by event id. Work on one id goes through that tracking,
 * while work on categories or on everything walks the holders, so an untracked sound is reached
 * only the second way. Sources are destroyed in DestroySound, a routine that waits, updates the
 * tracking and then removes the object.
 */
#include "core/sound/sounds_master.h"

#include "core/prefs/user_prefs.h"
#include "core/sound/audio_player.h"
#include "core/sound/sound_database.h"
#include "engine/engine.h"

REGISTER(SoundsMaster) { FIELDS(player, soundDatabase); }

namespace {
constexpr char kMusic[] = "Music";

// Remembers which sound the source on its object was played for.
struct PlayedFor : Component {
  // Lets a walk over the holders get from a source back to its event id, and so to its database
  // entry.
  std::string eventId;
};

bool IsSwitchedOn(const Sound& sound) {
  using namespace GeneralPlayerSettingsStrings;
  // A category counts as music if its name contains the word anywhere; the rest follow the sounds
  // switch.
  return Text::Contains(sound.category, kMusic) ? MusicEnabled() : SoundsEnabled();
}

// Records the switch as it is now.
bool WentOff(bool& lastSeen, bool now) { return std::exchange(lastSeen, now) && !now; }
}  // namespace

void SoundsMaster::OnCreate() {
  if (!soundDatabase) return;
  // The holders and their sources are created below this object, so they outlast a scene change
  // with it.
  object->KeepAcrossScenes();
  // Start from the real switches: with the default of true, a switch that is already off would
  // look as if it had just gone off in the first update.
  soundsEnabled = GeneralPlayerSettingsStrings::SoundsEnabled();
  musicEnabled = GeneralPlayerSettingsStrings::MusicEnabled();
}

void SoundsMaster::OnStart() {
  if (!soundDatabase) return;
  // The player gets the database before the listeners exist, so no event can ask it to play
  // without one.
  player->Inject(soundDatabase);
  EventManager::AddListener(this, &SoundsMaster::PlaySound);
  EventManager::AddListener(this, &SoundsMaster::StopSound);
  EventManager::AddListener(this, &SoundsMaster::StopSoundsCategory);
  EventManager::AddListener(this, &SoundsMaster::LowerSoundVolume);
  EventManager::AddListener(this, &SoundsMaster::SetDefaultSoundVolume);
  EventManager::AddListener(this, &SoundsMaster::LowerSoundsCategoryVolume);
  EventManager::AddListener(this, &SoundsMaster::SetDefaultSoundsCategoryVolume);
}

void SoundsMaster::OnUpdate() {
  // True only in the update that first sees the switch off, so the sounds are stopped once and not
  // in each frame. Turning a switch back on restarts nothing; it only lets PlaySound through
  // again.
  if (WentOff(soundsEnabled, GeneralPlayerSettingsStrings::SoundsEnabled())) {
    Stop(GetAllSounds({kMusic}), false, 0, Forget::WholeEntry);
  }
  if (WentOff(musicEnabled, GeneralPlayerSettingsStrings::MusicEnabled())) {
    Stop(GetSoundsByCategory(kMusic, false), false, 0, Forget::WholeEntry);
  }
}

void SoundsMaster::SetVolume(const std::string& eventId, float volume) {
  // Reaches tracked sources only. With a master volume of 0.5, a volume of 0.8 gives 0.4.
  for (const Playing& sound : GetSoundsByEventId(eventId)) sound.source->volume = soundDatabase->masterVolume * volume;
}

void SoundsMaster::MasterVolumeChanged() {
  for (const Playing& sound : GetAllSounds()) {
    // The entry is used without a null check: a sound gets under a holder only after PlaySound has
    // found its id, so ids must stay in the database while they play.
    sound.source->volume = soundDatabase->GetSoundById(sound.eventId)->volume * soundDatabase->masterVolume;
  }
}

void SoundsMaster::PlaySound(const PlaySoundEvent& event) {
  const Sound* sound = soundDatabase->GetSoundById(event.eventId);
  if (!sound) return Log::Error("No sound with event id {} found!", event.eventId);
  if (const auto tracked = currentPlayingSounds.find(event.eventId); tracked != currentPlayingSounds.end()) {
    // A maxCount of 0 sets no limit.
    if (event.isUnique || (sound->maxCount > 0 && Count(tracked->second) >= sound->maxCount)) return;
  }
  if (!IsSwitchedOn(*sound) || !IsActiveAndEnabled()) return;

  const float lowered = GetLoweredVolumePercentageForCategory(sound->category);
  // A negative value means that the category is not lowered, so 0 is a real setting and gives
  // silence. At 25 percent a sound of volume 0.8 starts at 0.2.
  const float volume = lowered < 0 ? sound->volume : lowered * sound->volume / 100;
  const Ref<AudioSource> source = player->CreateAndPlayAudio(sound->GetClip(), volume, sound->mixerGroup, event.loop,
                                                             event.fadeIn, event.fadeDuration, event.pitch);
  if (!source) return;

  source->priority = sound->priority;
  source->object->name = event.eventId + "_" + source->object->name;
  // Must be there for each child of a holder, because SoundsWhere reads it without a check.
  source->object->AddComponent<PlayedFor>()->eventId = event.eventId;
  source->object->SetParent(HolderOf(sound->category), false);
  if (event.cached) currentPlayingSounds[event.eventId].push_back(source);
  // A loop has no end of its own; it plays until a stop event or a switch ends it.
  if (event.loop) return;

  // A positive playTime replaces the clip's length as the time until the source is destroyed.
  const float length = event.playTime > 0 ? event.playTime : source->clip->length;
  const Forget forget = sound->maxCount == 0 ? Forget::WholeEntry : Forget::ThisSource;
  StartRoutine(DestroySound({event.eventId, source}, length, forget));
}

void SoundsMaster::StopSound(const StopSoundEvent& event) {
  // When fading, each source stays tracked until its fade ends and then removes only itself.
  // Otherwise the whole entry goes at once below, so that a new sound of this id is not refused
  // because of the stopped ones, and the routines leave alone what is tracked by then.
  Stop(GetSoundsByEventId(event.eventId), event.fadeOut, event.fadeOutDuration,
       event.fadeOut ? Forget::ThisSource : Forget::Nothing);
  if (!event.fadeOut) currentPlayingSounds.erase(event.eventId);
}

void SoundsMaster::StopSoundsCategory(const StopSoundsCategoryEvent& event) {
  Stop(GetSoundsByCategory(event.category, true), event.fadeOut, event.fadeOutDuration, Forget::WholeEntry);
}

void SoundsMaster::LowerSoundVolume(const LowerSoundVolumeEvent& event) {
  Lower(GetSoundsByEventId(event.eventId), event.toVolumePercentage, event.fadeDuration);
}

void SoundsMaster::SetDefaultSoundVolume(const SetDefaultSoundVolumeEvent& event) {
  Restore(GetSoundsByEventId(event.eventId), event.fadeDuration);
}

void SoundsMaster::LowerSoundsCategoryVolume(const LowerSoundsCategoryVolumeEvent& event) {
  // The first percentage stays for new sounds until SetDefaultSoundsCategoryVolume clears it; a
  // later event changes only what is playing.
  if (event.applyForNewSoundsInThisCategory && !loweredVolumeForCategories.contains(event.category)) {
    loweredVolumeForCategories[event.category] = event.toVolumePercentage;
  }
  Lower(GetSoundsByCategory(event.category, true), event.toVolumePercentage, event.fadeDuration);
}

void SoundsMaster::SetDefaultSoundsCategoryVolume(const SetDefaultSoundsCategoryVolumeEvent& event) {
  // Cleared whether or not anything is playing, so new sounds start at their full volume again.
  loweredVolumeForCategories.erase(event.category);
  Restore(GetSoundsByCategory(event.category, true), event.fadeDuration);
}

std::vector<SoundsMaster::Playing> SoundsMaster::GetSoundsByEventId(const std::string& eventId) const {
  const auto tracked = currentPlayingSounds.find(eventId);
  if (tracked == currentPlayingSounds.end()) return {};
  std::vector<Playing> sounds;
  for (const Ref<AudioSource>& source : tracked->second) {
    // A reference whose source is already destroyed can still be in the list, so it is skipped.
    if (source) sounds.push_back({eventId, source});
  }
  return sounds;
}

std::vector<SoundsMaster::Playing> SoundsMaster::GetSoundsByCategory(const std::string& category,
                                                                     bool onlyExact) const {
  return SoundsWhere(
      [&](const std::string& name) { return onlyExact ? name == category : Text::Contains(name, category); });
}

std::vector<SoundsMaster::Playing> SoundsMaster::GetAllSounds(const std::vector<std::string>& excludingCategories,
                                                              const std::vector<std::string>& excludingIds) const {
  std::vector<Playing> sounds = SoundsWhere([&](const std::string& name) {
    return std::ranges::none_of(excludingCategories, [&](const std::string& start) { return name.starts_with(start); });
  });
  std::erase_if(sounds, [&](const Playing& sound) { return Contains(excludingIds, sound.eventId); });
  return sounds;
}

// Collects a copy of the list, so callers may stop or destroy sources while they go through it. A
// source that is fading out is still included until its object is gone.
std::vector<SoundsMaster::Playing> SoundsMaster::SoundsWhere(
    const std::function<bool(const std::string& category)>& wanted) const {
  std::vector<Playing> sounds;
  for (const auto& [category, holder] : categoryParents) {
    if (!wanted(category)) continue;
    for (const Ref<SceneObject>& child : holder->Children()) {
      sounds.push_back({child->GetComponent<PlayedFor>()->eventId, child->GetComponent<AudioSource>()});
    }
  }
  return sounds;
}

float SoundsMaster::GetLoweredVolumePercentageForCategory(const std::string& category) const {
  return loweredVolumeForCategories.GetOr(category, -1);
}

Ref<SceneObject> SoundsMaster::HolderOf(const std::string& category) {
  Ref<SceneObject>& holder = categoryParents[category];
  // Made on the first sound of the category and shared by the later ones.
  if (!holder) holder = SceneObject::Create(category, object);
  return holder;
}

void SoundsMaster::FadeTo(const Playing& sound, float volume, float duration) {
  player->Fade(sound.source, sound.source->volume, volume, duration);
}

void SoundsMaster::Lower(const std::vector<Playing>& sounds, float percentage, float duration) {
  // The percentage is of the current volume, so repeated calls multiply: 50 percent twice takes
  // 0.8 to 0.4 and then to 0.2.
  for (const Playing& sound : sounds) FadeTo(sound, sound.source->volume * percentage / 100, duration);
}

void SoundsMaster::Restore(const std::vector<Playing>& sounds, float duration) {
  // The target comes from the database and not from the current volume, so one call undoes any
  // number of lowerings.
  for (const Playing& sound : sounds) FadeTo(sound, soundDatabase->GetSoundById(sound.eventId)->volume, duration);
}

void SoundsMaster::Stop(const std::vector<Playing>& sounds, bool fadeOut, float fadeOutDuration, Forget forget) {
  for (const Playing& sound : sounds) {
    if (fadeOut) FadeTo(sound, 0, fadeOutDuration);
    // The wait equals the fade, so the object lasts until the sound has reached silence.
    StartRoutine(DestroySound(sound, fadeOut ? fadeOutDuration : 0, forget));
  }
}

// Takes the sound by value, since the routine goes on after the caller's list is gone.
Routine SoundsMaster::DestroySound(Playing sound, float wait, Forget forget) {
  co_await Seconds(wait);
  if (const auto tracked = currentPlayingSounds.find(sound.eventId); tracked != currentPlayingSounds.end()) {
    if (forget == Forget::ThisSource) RemoveFirst(tracked->second, sound.source);
    if (forget == Forget::WholeEntry) currentPlayingSounds.erase(tracked);
  }
  // Two routines can be waiting for one source, such as its natural end and an earlier stop; the
  // later one finds it gone.
  if (sound.source) Destroy(sound.source->object);
}
