#pragma once

#include "core/events/core_events.h"
#include "engine/scene/component.h"
#include "gridmatch/forward.h"

// Speeds up or, with 0, freezes the clocks of an order match.
struct ChangeTimeMultiplier_Event : GameEvent {
  explicit ChangeTimeMultiplier_Event(int timeMultiplier) : TimeMultiplier(timeMultiplier) {}

  int TimeMultiplier = 1;
};

// The clocks of the turn and of the whole match. When a turn is up it stops, until it is reset.
class TurnCounter : public Component {
 public:
  RuntimeMatchData* runtimeMatchData = nullptr;
  int timeMultiplier = 1;
  Callback<> OnChangeTurn;

  // The match's whole seconds, modulo the length of a turn.
  int Turn() const { return turnTime == 0 ? 0 : ToInt(matchTimer) % turnTime; }
  float RemainingTime() const { return turnTime - turnTimer; }

  void StartMatch(int secondsPerTurn);
  void ResetTurnTime();
  void IncrementTimer(float seconds);
  void ChangeTurn();

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  bool IsRunning() const { return matchIsOn && !isPaused; }
  void OnToggleTimer(const ToggleTimer_Event& event) { isPaused = !event.ShouldEnableTimer; }
  void OnChangeTimeMultiplier(const ChangeTimeMultiplier_Event& event);

  int turnTime = 0;
  double matchTimer = 0;
  float turnTimer = 0;
  bool matchIsOn = false;
  bool isPaused = false;
};
