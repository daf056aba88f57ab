#pragma once

#include <unordered_map>

#include "engine/assets/asset.h"

struct AudioClip;
class MixerGroup;

// Something that can be heard, asked for by its id.
struct Sound {
  std::string eventId;
  // One whose name contains "Music" obeys the music switch, any other the sound switch.
  std::string category;
  float volume = 1;
  std::vector<const AudioClip*> clips;
  // How many tracked sources may play at once; 0 for any number.
  int maxCount = 0;
  int priority = 128;
  MixerGroup* mixerGroup = nullptr;

  // One of the clips, at random; null when there is none.
  const AudioClip* GetClip() const;
  void AddClip(const AudioClip* clip) { clips.push_back(clip); }
};

// Every sound of the game, and the text form in which a tester sends in tuned volumes.
class SoundDatabase : public Asset {
 public:
  std::vector<Sound> sounds;
  float masterVolume = 1;

  void AddNewSound(Sound sound);
  void SetMasterVolume(float volume);
  void CreateSoundsDictionary();
  // Null when there is none.
  Sound* GetSoundById(const std::string& eventId);

  // "masterVolume,1.00", then a line of id and volume for each sound.
  std::string ExportSettings() const;
  // "Done", or what CheckImport found wrong; then nothing is changed.
  std::string ImportSettings(std::string_view text);
  // "Correct", or the first thing that is wrong.
  std::string CheckImport(std::string_view text);

  void OnLoad() override { CreateSoundsDictionary(); }

 private:
  // Positions in `sounds`.
  std::unordered_map<std::string, size_t> soundsDictionary;
};
