/*
 * Drives the game from launch to the menus and between scenes. LoadData reports the launch and
 * hands the save's records to the systems that work on them. LoadScenes picks the first scene,
 * either the main menu or the place where an unfinished tutorial resumes, and then LoadedMainMenu
 * adds the listeners. After that, events move the player: their handlers start routines that load
 * the next scene, some of them behind the loading screen.
 */
#include "app/game_manager.h"

#include "board/boosters/booster_inventory.h"
#include "board/match_flow_events.h"
#include "board/runtime_match_data.h"
#include "campaign/campaign_events.h"
#include "campaign/model/campaigns_container.h"
#include "collection/units_inventory.h"
#include "core/analytics/match_analytics_events.h"
#include "core/analytics/menu_analytics_events.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"
#include "tutorial/stress_test_event.h"
#include "tutorial/tutorial_system.h"

using Zv::TowerDefence::GameManager;

REGISTER(GameManager, AppRoot) {
  FIELDS(profileData, unitsInventory, boosterInventory, rewardsInventory, runtimeMatchData, progressionLadder,
         campaignsContainer, tutorialSystem, tutorialCheckpoints);
}

namespace {
constexpr std::string_view kFirstLaunchKey = "FirstLaunch";
constexpr char kMenuMusic[] = "Music_Menu";
constexpr char kMatchMusic[] = "Music_Gameplay";

void ReportLaunch() {
  // The presence of the key counts, not its value: FIRST_LAUNCH goes out once and stays silent for
  // as long as the preference is kept.
  if (!Prefs::Has(kFirstLaunchKey)) {
    EventManager::Raise(FIRST_LAUNCH());
    Prefs::SetInt(kFirstLaunchKey, 1);
  }
  EventManager::Raise(DEVICE_DETAILS(Device::Facts().type, Device::Facts().name));
  EventManager::Raise(GAMELAUNCH());
}

SceneType SceneOf(TutorialCheckpoint::SceneLocation location) {
  switch (location) {
    case TutorialCheckpoint::SceneLocation::Match: return SceneType::Match;
    case TutorialCheckpoint::SceneLocation::Campaign: return SceneType::Campaign;
    default: return SceneType::MainMenu;
  }
}
}  // namespace

Routine GameManager::LoadData() {
  ReportLaunch();
  Log::Info("[GameManager] Loading files...");
  HandOverRecords();
  co_await StartTimers(saveFile().timerData, Share(saveFile().timers));
  Log::Info("[GameManager] Done loading files.");
}

void GameManager::HandOverRecords() {
  SaveFile& save = saveFile();
  // Comes before the records are handed out, so that the systems start from the capped counts.
  save.CapCounts();
  profileData->SetProfile(save.profile);
  unitsInventory->SetInventory(Share(save.cards));
  unitsInventory->SetDecksData(save.deckData, Share(save.campaignDeckData));
  unitsInventory->SetMaterials(Share(save.materialsData));
  boosterInventory->SetPlayerData(Share(save.boosterData));
  rewardsInventory->SetMilestoneData(save.rewardData);
  progressionLadder->SetSaveData(save.bracketsData, save.rewardData);
  campaignsContainer->SetCampaignData(save.campaignConfigSaveData, save.campaignNodeSaveData);
  runtimeMatchData->tutorialData = save.tutorialData;
}

Routine GameManager::LoadScenes() {
  const float startTime = Time::Now();
  Log::Info("[GameManager] Loading scenes...");
  const bool graduated = saveFile().tutorialData->completed;
  if (graduated) Sounds::PlayMusic(kMenuMusic);
  // ResumeTutorial is called only for an unfinished tutorial, and before the load begins, since it
  // yields the scene to load.
  co_await LoadScene(scenes->GetScene(graduated ? SceneType::MainMenu : ResumeTutorial()));

  loading->SetProgress(1);
  // Taken before FinishLoadingScreen, so that the closing of the loading screen is not counted.
  ReportSplashScreen(Time::Now() - startTime);
  Log::Info("[GameManager] Done loading scenes.");
  co_await FinishLoadingScreen();
  LoadedMainMenu();
}

SceneType GameManager::ResumeTutorial() {
  TutorialData& tutorial = *saveFile().tutorialData;
  const TutorialCheckpoint& checkpoint = CheckpointFor(tutorial.lastStep);
  // Progress falls back to the checkpoint before Play is given the data: a player who left at step
  // 14, with checkpoints at 10 and 20, starts again from 10.
  tutorial.lastStep = checkpoint.checkpointID;
  tutorialSystem->Play(saveFile().tutorialData, 0);
  runtimeMatchData->matchID = NewGuid();
  return SceneOf(checkpoint.sceneLocation);
}

const TutorialCheckpoint& GameManager::CheckpointFor(int step) const {
  // The first checkpoint is the fallback for a step below every ID, so the list must not be empty.
  const TutorialCheckpoint* found = &tutorialCheckpoints.at(0);
  for (const TutorialCheckpoint& checkpoint : tutorialCheckpoints) {
    // The last match in list order wins, so the IDs must ascend: with 0, 10 and 20, step 14 gives
    // 10.
    if (checkpoint.checkpointID <= step) found = &checkpoint;
  }
  return *found;
}

void GameManager::ReportSplashScreen(float duration) {
  Wallet& stats = profileData->PlayerStats();
  // Zero marks a player whose first splash screen is still unreported; once the flag is set, the
  // event says false.
  const bool firstTime = stats.Get(ProfileDataFields::FirstTime) == 0;
  EventManager::Raise(SPLASH_SCREEN(duration, firstTime));
  if (firstTime) stats.Set(ProfileDataFields::FirstTime, 1);
}

// Runs after the first scene, whichever that is, so the listeners are in place for a tutorial
// resumed in a match too.
void GameManager::LoadedMainMenu() {
  Log::Info("[GameManager] Started main scene...");
  Application::SetKeepScreenAwake(true);
  LinkMainMenuUI();
  EventManager::AddListener<QuickGame_Event>(this, &GameManager::StartQuickGame);
  EventManager::AddListener<StressTest_Event>(this, &GameManager::StartStressTest);
  EventManager::AddListener<BackToMainMenu_Event>(this, &GameManager::GoToMainMenu);
  EventManager::AddListener<ReloadScene_Event>(this, &GameManager::ReloadMatchScene);
  EventManager::AddListener<EnterCampaignMode>(this, &GameManager::StartCampaign);
  EventManager::Raise(HOME_SCREEN_LAUNCH());
}

void GameManager::AnnounceFocus(bool focused) { EventManager::Raise(Events::AppFocus(focused)); }

void GameManager::StartQuickGame() {
  EventManager::Raise(PVP_MATCH_MAKING_START(runtimeMatchData->matchID));
  StartRoutine(ShowLoading(scenes->GetScene(SceneType::Match), [this] { StartedQuickGame(); }));
}

void GameManager::StartedQuickGame() { Log::Info("[GameManager] Start quick match"); }

void GameManager::StartCampaign() {
  ChangeMusic();
  StartRoutine(ShowLoading(scenes->GetScene(SceneType::Campaign)));
}

void GameManager::GoToMainMenu() {
  ChangeMusic();
  StartRoutine(ShowLoading(scenes->GetScene(SceneType::MainMenu)));
}

void GameManager::ReloadMatchScene() { StartRoutine(LoadScene(scenes->GetScene(SceneType::Campaign))); }
void GameManager::StartStressTest() { StartRoutine(LoadScene(scenes->GetScene(SceneType::StressTest))); }

Routine GameManager::ShowLoading(const SceneReference* scene, Action onLoaded) {
  // Awaited, so that the scene changes only once the fade is done; FadeOut is merely started, and
  // this routine ends without waiting for it.
  co_await loading->FadeIn();
  co_await LoadScene(scene, onLoaded);
  StartRoutine(loading->FadeOut());
}

void GameManager::ChangeMusic() {
  Sounds::PlayMusic(kMenuMusic);
  Sounds::StopMusic(kMatchMusic);
}
