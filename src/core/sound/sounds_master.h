#pragma once

#include <map>

#include "core/sound/sound_events.h"
#include "engine/base/containers.h"
#include "engine/scene/scene_object.h"

class AudioPlayer;
class AudioSource;
class SoundDatabase;

// Plays every sound of the game, as asked for on the bus and as the player's two switches allow.
// Each source has an object of its own, under one holder for each category.
class SoundsMaster : public Component {
 public:
  Ref<AudioPlayer> player;
  // Without one, the manager does nothing.
  SoundDatabase* soundDatabase = nullptr;

  // For the tuning panel: both take effect at once on what is playing.
  void SetVolume(const std::string& eventId, float volume);
  void MasterVolumeChanged();

  // Ready before anything that starts with a sound.
  int ExecutionOrder() const override { return -1; }
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  struct Playing {
    std::string eventId;
    Ref<AudioSource> source;
  };
  // What the end of a source does to the tracked sources of its id.
  enum class Forget { Nothing, ThisSource, WholeEntry };

  void PlaySound(const PlaySoundEvent& event);
  void StopSound(const StopSoundEvent& event);
  void StopSoundsCategory(const StopSoundsCategoryEvent& event);
  void LowerSoundVolume(const LowerSoundVolumeEvent& event);
  void SetDefaultSoundVolume(const SetDefaultSoundVolumeEvent& event);
  void LowerSoundsCategoryVolume(const LowerSoundsCategoryVolumeEvent& event);
  void SetDefaultSoundsCategoryVolume(const SetDefaultSoundsCategoryVolumeEvent& event);

  std::vector<Playing> GetSoundsByEventId(const std::string& eventId) const;
  // Unless `onlyExact`, of every category whose name contains the text.
  std::vector<Playing> GetSoundsByCategory(const std::string& category, bool onlyExact) const;
  // Categories are excluded by how their names begin.
  std::vector<Playing> GetAllSounds(const std::vector<std::string>& excludingCategories = {},
                                    const std::vector<std::string>& excludingIds = {}) const;
  std::vector<Playing> SoundsWhere(const std::function<bool(const std::string& category)>& wanted) const;
  // -1 when the category is not lowered.
  float GetLoweredVolumePercentageForCategory(const std::string& category) const;
  Ref<SceneObject> HolderOf(const std::string& category);

  void FadeTo(const Playing& sound, float volume, float duration);
  void Lower(const std::vector<Playing>& sounds, float percentage, float duration);
  void Restore(const std::vector<Playing>& sounds, float duration);
  void Stop(const std::vector<Playing>& sounds, bool fadeOut, float fadeOutDuration, Forget forget);
  Routine DestroySound(Playing sound, float wait, Forget forget);

  bool soundsEnabled = true;
  bool musicEnabled = true;
  OrderedMap<std::string, Ref<SceneObject>> categoryParents;
  std::map<std::string, std::vector<Ref<AudioSource>>> currentPlayingSounds;
  OrderedMap<std::string, float> loweredVolumeForCategories;
};
