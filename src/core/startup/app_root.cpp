/*
 * Runs the start-up sequence and keeps the save and timers right when the player leaves and
 * returns. Consent starts LoadingAfterGdpr, which awaits each step in turn; derived classes supply
 * the loading of data and scenes. Timers can catch up only after StartTimers has created the
 * stopwatch, so focus changes before that are just announced.
 */
#include "core/startup/app_root.h"

#include "core/text/high_numbers.h"
#include "core/text/localisation.h"
#include "engine/engine.h"

REGISTER(AppRoot) { FIELDS(gdprPanel, loading, scenes); }

namespace {
constexpr float kProgressWhenCovered = 0.05f;
constexpr float kProgressAfterBaseSystems = 0.1f;
constexpr float kProgressAfterData = 0.5f;
constexpr float kFullEnough = 0.99f;
constexpr float kPauseAfterLogin = 0.25f;
}  // namespace

void AppRoot::OnCreate() { object->KeepAcrossScenes(); }

void AppRoot::OnStart() {
  gdprPanel->GetGDPRConsent([this] { StartRoutine(LoadingAfterGdpr()); });
}

Routine AppRoot::LoadingAfterGdpr() {
  co_await loading->FadeIn();
  loading->SetProgress(kProgressWhenCovered);
  co_await Login();
  // Comes before InitBaseSystems, which hands the loaded save to UserPrefs.
  co_await SyncSaves();
  co_await InitBaseSystems();
  loading->SetProgress(kProgressAfterBaseSystems);
  co_await LoadData();
  co_await LoadScenes();
  finishedLoadingScenes = true;
}

// The game plays on whether or not the platform knows the player.
Routine AppRoot::Login() {
  loginPlatform = std::make_unique<LocalPlatform>();
  // Shared with the callback, so the flag stays valid whichever of the two ends last.
  const auto answered = std::make_shared<bool>(false);
  loginPlatform->Authenticate([answered](bool) { *answered = true; });
  co_await Until([answered] { return *answered; });
  co_await Seconds(kPauseAfterLogin);
  co_await NextFrame();
}

Routine AppRoot::InitBaseSystems() {
  UserPrefs::Init(Preferences());
  Localisation::Init();
  HighNumbersTranslator::Init();
  co_await NextFrame();
}

Routine AppRoot::StartTimers(std::shared_ptr<StopwatchData> timerData, std::shared_ptr<std::vector<Timer>> timers) {
  stopwatch = std::make_unique<Stopwatch>(timerData);
  co_await Until([this] { return stopwatch->IsInitialized(); });
  Timers::Init(timers, stopwatch->GetTime());
  // Init has just been given the time away, so an absence noted while waiting must not be added
  // again.
  leftAt.reset();
  loading->SetProgress(kProgressAfterData);
}

Routine AppRoot::LoadScene(const SceneReference* scene, Action onLoaded) {
  if (!scene) co_return;
  const SceneLoad mainLoad = Scenes::Load(scene->SceneName());
  std::vector<SceneLoad> uiLoads;
  // All loads are started before the first wait. The scene must be a pointer from the scenes
  // asset, as its interface scenes are found by address.
  for (const SceneReference& ui : scenes->GetUIScenes(scene)) uiLoads.push_back(Scenes::LoadAdditive(ui.SceneName()));

  co_await mainLoad;
  currentScene = scene;
  for (const SceneLoad& load : uiLoads) co_await load;
  if (onLoaded) onLoaded();
}

Routine AppRoot::FinishLoadingScreen() {
  // The bar stops at the progress last asked for, so a game must have set at least 0.99 or this
  // never ends.
  co_await Until([this] { return loading->Percentage() >= kFullEnough; });
  co_await loading->FadeOut();
}

Routine AppRoot::FocusChanged(bool focused) {
  if (finishedLoadingScenes) co_await NextFrame();
  AnnounceFocus(focused);
  if (!stopwatch) co_return;
  if (focused) {
    co_await CatchUpTimers();
    co_return;
  }
  // Restarted before the save is written, so that the time away is measured from here.
  stopwatch->Start();
  leftAt = Time::Now();
  SaveEverywhere();
}

Routine AppRoot::CatchUpTimers() {
  co_await Until([this] { return stopwatch->IsInitialized(); });
  if (!leftAt || !Timers::IsLoaded()) co_return;
  // A window without the focus keeps running, and the timers have counted those seconds themselves.
  const int counted = ToInt(Time::Now() - *std::exchange(leftAt, std::nullopt));
  Timers::AdvanceTime(std::max(0, stopwatch->GetTime() - counted));
}

void AppRoot::OnQuit() {
  // There is no stopwatch yet if the player quits before the data has loaded.
  if (stopwatch) stopwatch->Start();
  SaveEverywhere();
}
