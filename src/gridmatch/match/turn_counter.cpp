/*
 * Advances the turn and match clocks by scaled frame time and copies them to the match record.
 * When a turn runs out, both stop and OnChangeTurn is raised; ResetTurnTime sets them going again.
 */
#include "gridmatch/match/turn_counter.h"

#include "board/runtime_match_data.h"
#include "engine/engine.h"

REGISTER(TurnCounter) { FIELDS(runtimeMatchData, timeMultiplier); }

void TurnCounter::OnEnable() {
  EventManager::AddListener(this, &TurnCounter::OnToggleTimer);
  EventManager::AddListener(this, &TurnCounter::OnChangeTimeMultiplier);
}

void TurnCounter::OnDisable() {
  EventManager::RemoveListener(this, &TurnCounter::OnToggleTimer);
  EventManager::RemoveListener(this, &TurnCounter::OnChangeTimeMultiplier);
}

void TurnCounter::OnUpdate() {
  if (!IsRunning()) return;
  const float step = Time::Delta() * timeMultiplier;
  matchTimer += step;
  runtimeMatchData->remainingTurnTime = RemainingTime();
  turnTimer += step;
  runtimeMatchData->SetTurnTimer(turnTimer);
  runtimeMatchData->SetMatchTimer(matchTimer);
  if (turnTimer > turnTime) ChangeTurn();
}

void TurnCounter::StartMatch(int secondsPerTurn) {
  matchIsOn = true;
  turnTime = secondsPerTurn;
}

void TurnCounter::ResetTurnTime() {
  turnTimer = 0;
  matchIsOn = true;
}

// Moves only the match clock, so the turn does not get shorter. Ignored while the clocks are
// stopped.
void TurnCounter::IncrementTimer(float seconds) {
  if (!IsRunning()) return;
  matchTimer += seconds;
  runtimeMatchData->SetMatchTimer(matchTimer);
}

void TurnCounter::ChangeTurn() {
  // Must come before the callback: a listener may call ResetTurnTime, and clearing the flag
  // afterwards would stop the new turn.
  matchIsOn = false;
  OnChangeTurn();
}

void TurnCounter::OnChangeTimeMultiplier(const ChangeTimeMultiplier_Event& event) {
  // A negative multiplier is ignored and the old one stays.
  if (event.TimeMultiplier >= 0) timeMultiplier = event.TimeMultiplier;
}
