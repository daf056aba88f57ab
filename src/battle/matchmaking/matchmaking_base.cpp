/*
 * Turns a request for a match into the searching state and a timed wait, while the component is
 * enabled. The handler SearchForOpponent and the virtual routine SearchforOpponent differ only in
 * the case of one letter.
 */
#include "battle/matchmaking/matchmaking_base.h"

#include "board/runtime_match_data.h"
#include "core/profile/profile.h"
#include "engine/engine.h"

REGISTER(MatchmakingSetup) { FIELDS(MaxNumberOfPlayersPerMatch); }
REGISTER(MatchmakingBase) { FIELDS(runtimeMatchData, searchingTime); }

void MatchmakingBase::OnEnable() { EventManager::AddListener(this, &MatchmakingBase::SearchForOpponent); }

void MatchmakingBase::OnDisable() { EventManager::RemoveListener(this, &MatchmakingBase::SearchForOpponent); }

void MatchmakingBase::SearchForOpponent(const SearchForOpponent_Event&) {
  // The state is set before the wait starts.
  runtimeMatchData->SetState(MatchmakingState::LookingForOpponent);
  StartRoutine(SearchforOpponent());
}

Routine MatchmakingBase::SearchforOpponent() {
  co_await Seconds(searchingTime);
  FoundOpponent();
}

void MatchmakingBase::FoundOpponent() { runtimeMatchData->Opponents().at(0)->SetName("Vemo"); }
