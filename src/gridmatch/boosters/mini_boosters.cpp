/*
 * Keeps each seat's remaining time windows, handing out a fresh copy of the configured list when
 * the match state becomes started and deleting windows as they are used.
 */
#include "gridmatch/boosters/mini_boosters.h"

#include "board/runtime_match_data.h"
#include "engine/engine.h"
#include "gridmatch/match/difficulty.h"

REGISTER(MiniBoosterSettings) { FIELDS(timeSpans); }
REGISTER(MiniBoosterManager) { FIELDS(runtimeMatchData, gameDifficultyManger); }

void MiniBoosterSettings::SetIsMiniBoosterActive(bool active) {
  isMiniBoosterActive = active;
  OnMiniBoosterStateChanged();
}

void MiniBoosterSettings::Set() {
  playerAvailableTimeSpans = opponentAvailableTimeSpans = timeSpans;
  LastColumnIndex = LastRowIndex = LastQuadrantIndex = -1;
  noPlayerBoosterUsed = noOpponentBoosterUsed = 0;
  isMiniBoosterActive = false;
}

bool MiniBoosterSettings::UseWindows(std::vector<Vec2>& available, int& used, double matchTime) const {
  if (used >= Count(timeSpans)) return false;
  // Overlapping windows go together: with 10 to 20 and 15 to 30, a time of 16 erases both, adds 2
  // to used and returns true. At 20 only the second matches, since the end is excluded.
  const int found = static_cast<int>(
      std::erase_if(available, [&](Vec2 window) { return window.x <= matchTime && matchTime < window.y; }));
  used += found;
  return found > 0;
}

void MiniBoosterManager::OnEnable() {
  runtimeMatchData->OnGameStateChanged.Add(this, &MiniBoosterManager::OnMatchStarted);
}

void MiniBoosterManager::OnDisable() {
  runtimeMatchData->OnGameStateChanged.Remove(this, &MiniBoosterManager::OnMatchStarted);
}

void MiniBoosterManager::OnMatchStarted() {
  MiniBoosterSettings* settings = gameDifficultyManger->MiniBoosterSettings();
  // Reached on every state change and from OnStart; other states leave the windows alone.
  if (settings && runtimeMatchData->state == MatchmakingState::StartedMatch) settings->Set();
}
