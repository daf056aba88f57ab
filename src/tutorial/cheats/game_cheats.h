#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "tutorial/tutorial_checkpoint.h"

class BotConfig;
class Campaign_Config;
class CampaignsContainer;
class Label;
class MatchConfig;
class OpponentAI;
class ProfileData;
class RuntimeMatchData;
class Slider;
class Toggle;
class TutorialSystem;
class UnitsInventory;
namespace Opponent {
class OpponentAI_New;
}

// The developers' panel: one page for the menu and one for a match. Its button stays hidden until it
// is asked for in the settings, which only a debug build offers.
class GameCheats : public Component {
 public:
  ProfileData* profile = nullptr;
  BotConfig* botConfig = nullptr;
  Ref<SceneObject> cheatsButton;
  Ref<SceneObject> mainMenuPanel;
  Ref<SceneObject> inGamePanel;
  Ref<SceneObject> campaignCheats;
  Ref<SceneObject> skipTutorialButton;
  UnitsInventory* unitsInventory = nullptr;
  RuntimeMatchData* runtimeMatchData = nullptr;
  MatchConfig* matchConfig = nullptr;
  Ref<TutorialSystem> tutorialSystem;
  int lastTutorialStep = 0;
  Ref<Slider> timeScalseSlider;
  Ref<Slider> botDifficultySlider;
  Ref<Toggle> newAttackSystem;
  Ref<Toggle> godModeToggle;
  Ref<Label> trophyCountText;
  Ref<Label> winRateText;
  Ref<Label> botDifficultyText;
  std::vector<TutorialCheckpoint> tutorialCheckpoints;
  CampaignsContainer* campaignsContainer = nullptr;

  void ShowPanel();
  void ShowCampaignCheats(bool show);
  void BackToMainMenu();

  // In the menu.
  void AddTrophies(int amount);
  void RemoveTrophies(int amount);
  void AddCoins(int amount);
  void AddDust(int amount);
  void AddEnergy();
  void AddUpgradeMats();
  void AddTenDragons();
  void UnlockAllCards();
  void ToggleNewAttackSystem();
  void UnlockAllCampaigns();
  void CompleteChapter(Campaign_Config* chapter);

  // None of these three touches the saved progress of the tutorial.
  void SkipTutorial();
  void ReplayFTUE();
  void TutorialPlayStep(int index);

  // In a match.
  void SetBotDifficulty();
  void SpawnBoss();
  void TakeDamage(bool player);
  void AddMana(int val);
  void ForceWinLose(bool win);
  void SetGameTime();
  void ResetTimeScale();
  void ToggleGodMode();
  // An ActiveAbilityTargetingType.
  void SetAutoTrigger(int a);

  void OnCreate() override;
  void OnStart() override;

 private:
  void OnSceneLoaded(const std::string& scene);
  void ShowBotDifficulty();
  // A battle of the tutorial that a cheat ends or leaves takes its lesson with it: a loss or a retreat
  // goes back to the checkpoint before the lesson, a win on to the one after it, once the next scene
  // is there. Left where it was, the lesson would wait for steps of a battle that is over.
  void MoveLessonOn(bool passed);
  void LeaveForMenu();
  // Opens the campaign's first battle, which a new game begins with.
  void OpenFirstBattle();

  Ref<OpponentAI> opponent;
  Ref<Opponent::OpponentAI_New> opponentAI_New;
  // Where MoveLessonOn takes the tutorial.
  int lessonResumesAt = -1;
};
