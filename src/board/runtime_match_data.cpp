/*
 * Holds the state of a match, and passes a new turn or state on only when it differs from the old
 * one.
 */
#include "board/runtime_match_data.h"

#include "core/profile/profile.h"
#include "core/tutorial_data.h"
#include "engine/engine.h"

REGISTER_ENUM(MatchmakingState, None, LookingForOpponent, LoadingMatch, StartedMatch, MatchOver);
REGISTER(RuntimeMatchData) {
  FIELDS(tutorialData, playerScore, opponentScore, currentRound, currentTurn, turnTimer, matchTimer, remainingTurnTime,
         isMyTurn, isMasterClient, isOnline, state, MaxNumberOfPlayersPerMatch, opponents);
}

void RuntimeMatchData::SetIsMyTurn(bool value) {
  if (value != isMyTurn) Store(isMyTurn, value, OnIsMyTurnChanged);
}

void RuntimeMatchData::SetState(MatchmakingState value) {
  if (value != state) Store(state, value, OnGameStateChanged);
}

std::vector<std::shared_ptr<CoreProfile>>& RuntimeMatchData::Opponents() {
  if (!opponents.empty()) return opponents;
  // Starts at 1 to leave out one player: a maximum of 4 makes 3 profiles, and 1 makes none. Once
  // filled, the list is returned as it is, even if the maximum has changed since.
  for (int i = 1; i < MaxNumberOfPlayersPerMatch; ++i) opponents.push_back(std::make_shared<CoreProfile>());
  return opponents;
}
