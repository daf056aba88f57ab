#pragma once

#include <memory>
#include <optional>

#include "core/prefs/user_prefs.h"
#include "core/startup/gdpr_panel.h"
#include "core/startup/loading_canvas.h"
#include "core/startup/login_platform.h"
#include "core/startup/scenes_link.h"
#include "core/time/stopwatch.h"
#include "core/time/timers.h"

// The one object that lasts the whole run. It waits for consent, takes the game through its loading
// steps, opens scenes, and writes the save when the player leaves. Games derive from AppBase, which
// adds the steps that depend on the class of the save.
class AppRoot : public Component {
 public:
  Ref<GdprPanel> gdprPanel;
  Ref<LoadingCanvas> loading;
  ScenesLink* scenes = nullptr;

  bool FinishedLoadingScenes() const { return finishedLoadingScenes; }
  const SceneReference* CurrentScene() const { return currentScene; }

  void OnCreate() override;
  void OnStart() override;
  void OnFocus(bool focused) override { StartRoutine(FocusChanged(focused)); }
  void OnQuit() override;

 protected:
  virtual Routine InitBaseSystems();
  virtual Routine LoadData() = 0;
  virtual Routine LoadScenes() = 0;
  // Runs before the change of focus affects the save or the timers.
  virtual void AnnounceFocus(bool /*focused*/) {}

  // The last step of a data load: starts the save's timers, moved on by the time since the player left.
  Routine StartTimers(std::shared_ptr<StopwatchData> timerData, std::shared_ptr<std::vector<Timer>> timers);
  // Opens a scene with its interface scenes. With no scene it does nothing, and never calls back.
  Routine LoadScene(const SceneReference* scene, Action onLoaded = nullptr);
  // Lets the bar fill up, then takes the loading screen away.
  Routine FinishLoadingScreen();

 private:
  virtual Routine SyncSaves() = 0;
  virtual std::shared_ptr<ISaveFile> Preferences() const = 0;
  virtual void SaveEverywhere() = 0;

  Routine LoadingAfterGdpr();
  Routine Login();
  Routine FocusChanged(bool focused);
  Routine CatchUpTimers();

  std::unique_ptr<IPlatform> loginPlatform;
  std::unique_ptr<Stopwatch> stopwatch;
  // The game time at which the focus was lost, until the timers have caught up on that absence.
  std::optional<float> leftAt;
  const SceneReference* currentScene = nullptr;
  bool finishedLoadingScenes = false;
};
