#pragma once

#include "core/profile/profile.h"
#include "core/startup/app_base.h"
#include "core/tutorial_data.h"

class TutorialSystem;

// The smallest game that can be built on the framework: `make scene NAME=Example` runs it.
namespace Zv::Example {
class SaveHeader : public SaveFileHeader {
 public:
  int CompareTo(const SaveFileHeader&) const override { return 1; }
};

class SaveFile : public Core::SaveFile<SaveHeader> {
 public:
  std::shared_ptr<StopwatchData> timerData = std::make_shared<StopwatchData>();
  std::vector<Timer> timers;
  std::shared_ptr<TutorialData> tutorialData = std::make_shared<TutorialData>();
  std::shared_ptr<Profile> profile = std::make_shared<Profile>("null name", 0);
};

// Loads a profile, opens a menu, and opens a match when asked to.
class GameManager : public Core::AppBase<SaveFile, SaveHeader> {
 public:
  ProfileData* profileData = nullptr;
  Ref<TutorialSystem> tutorialSystem;

 protected:
  std::shared_ptr<SaveFile> GenerateNewSave() const override { return std::make_shared<SaveFile>(); }
  // Written over the game's own file, this smaller save would cost the player their dragons.
  std::string SaveFileName() const override { return "example.sav"; }
  Routine LoadData() override;
  Routine LoadScenes() override;

  virtual void LoadedMainMenu();
  virtual void LinkMainMenuUI() {}
  virtual void StartQuickGame();
  virtual void StartedQuickGame();
};
}  // namespace Zv::Example
