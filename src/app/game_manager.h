#pragma once

#include "app/save_file.h"
#include "core/startup/app_base.h"
#include "tutorial/tutorial_checkpoint.h"

class BoosterInventory;
class CampaignsContainer;
class RuntimeMatchData;
class TutorialSystem;
class UnitsInventory;

namespace Zv::TowerDefence {
// Quorvale's root. It hands the saved records to their owners, opens the menu or resumes the
// tutorial, and from then on changes scenes when the bus asks for it.
class GameManager : public Core::AppBase<SaveFile, SaveHeader> {
 public:
  ProfileData* profileData = nullptr;
  UnitsInventory* unitsInventory = nullptr;
  BoosterInventory* boosterInventory = nullptr;
  ProgressionSystem* rewardsInventory = nullptr;
  RuntimeMatchData* runtimeMatchData = nullptr;
  Ladder<TDBracket>* progressionLadder = nullptr;
  CampaignsContainer* campaignsContainer = nullptr;
  Ref<TutorialSystem> tutorialSystem;
  // In ascending order.
  std::vector<TutorialCheckpoint> tutorialCheckpoints;

  virtual void GoToMainMenu();
  virtual void StartCampaign();

  void OnPause(bool) override { saveSystem->Save(); }

 protected:
  std::shared_ptr<SaveFile> GenerateNewSave() const override { return std::make_shared<SaveFile>(); }
  Routine LoadData() override;
  Routine LoadScenes() override;
  void AnnounceFocus(bool focused) override;

  virtual void LoadedMainMenu();
  virtual void LinkMainMenuUI() {}
  virtual void StartQuickGame();
  virtual void ReloadMatchScene();
  virtual void StartStressTest();
  virtual void StartedQuickGame();

 private:
  void HandOverRecords();
  // Takes the tutorial back to its last checkpoint, and tells in which scene that lies.
  SceneType ResumeTutorial();
  const TutorialCheckpoint& CheckpointFor(int step) const;
  void ReportSplashScreen(float duration);
  Routine ShowLoading(const SceneReference* scene, Action onLoaded = nullptr);
  static void ChangeMusic();
};
}  // namespace Zv::TowerDefence
