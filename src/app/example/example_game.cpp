/*
 * Runs a minimal game on the framework's startup: LoadData hands the saved profile over and starts
 * the timers, LoadScenes opens the main menu and then plays the tutorial. From there an event
 * drives it: QuickGame_Event leads to StartQuickGame, which loads the match scene and passes
 * StartedQuickGame along as the callback.
 */
#include "app/example/example_game.h"

#include "battle/matchmaking/matchmaking_base.h"
#include "board/match_flow_events.h"
#include "engine/engine.h"
#include "tutorial/tutorial_system.h"

using Zv::Example::GameManager;
using SaveFileBase = Zv::Core::SaveFile<Zv::Example::SaveHeader>;

REGISTER(Zv::Example::SaveHeader, SaveFileHeader) {}
REGISTER(SaveFileBase, SaveStores) { FIELDS(header); }
REGISTER(Zv::Example::SaveFile, SaveFileBase) { FIELDS(timerData, timers, tutorialData, profile); }
REGISTER(GameManager, AppRoot) { FIELDS(profileData, tutorialSystem); }

Routine GameManager::LoadData() {
  Log::Info("[GameManager] Loading files...");
  profileData->SetProfile(saveFile().profile);
  co_await StartTimers(saveFile().timerData, Share(saveFile().timers));
  Log::Info("[GameManager] Done loading files.");
}

Routine GameManager::LoadScenes() {
  Log::Info("[GameManager] Loading scenes...");
  co_await LoadScene(scenes->GetScene(SceneType::MainMenu));
  loading->SetProgress(1);
  Log::Info("[GameManager] Done loading scenes.");
  co_await FinishLoadingScreen();
  // Comes after the loading screen has finished, so a QuickGame_Event raised before that finds no
  // listener from this class.
  LoadedMainMenu();
  tutorialSystem->Play(saveFile().tutorialData, 0);
}

void GameManager::LoadedMainMenu() {
  Log::Info("[GameManager] Started main scene...");
  LinkMainMenuUI();
  EventManager::AddListener<QuickGame_Event>(this, &GameManager::StartQuickGame);
}

void GameManager::StartQuickGame() {
  EventManager::Raise(SearchForOpponent_Event(true));
  StartRoutine(LoadScene(scenes->GetScene(SceneType::Match), [this] { StartedQuickGame(); }));
}

void GameManager::StartedQuickGame() { Log::Info("[GameManager] Start quick match"); }
