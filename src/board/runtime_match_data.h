#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/callback.h"

class BoosterBase;
class CoreProfile;
class MatchSetup;
struct TutorialData;

enum class MatchmakingState { None = 0, LookingForOpponent = 1, LoadingMatch = 2, StartedMatch = 3, MatchOver = 4 };

// The blackboard of a match, which the menu fills in and the match scene reads. Nothing resets it
// between matches. Scores, turns and timers serve the order match only.
//
// Read the fields directly; write those that have a setter through it, so that listeners hear.
class RuntimeMatchData : public Asset {
 public:
  std::string matchID;
  // The save's own record.
  std::shared_ptr<TutorialData> tutorialData;
  int playerScore = 0;
  int opponentScore = 0;
  int currentRound = 0;
  int currentTurn = 0;
  float turnTimer = 0;
  double matchTimer = 0;
  float remainingTurnTime = 0;
  bool isMyTurn = false;
  bool isMasterClient = false;
  Ref<BoosterBase> playerBooster;
  Ref<BoosterBase> opponentBooster;
  bool isOnline = false;
  MatchmakingState state = MatchmakingState::None;
  int MaxNumberOfPlayersPerMatch = 0;
  // Read through Opponents, which makes them unless they are authored.
  std::vector<std::shared_ptr<CoreProfile>> opponents;
  MatchSetup* matchSetup = nullptr;
  bool isPerkActive = false;

  Callback<> OnPlayerScoreChanged;
  Callback<> OnOpponentScoreChanged;
  Callback<> OnCurrentRoundChanged;
  Callback<> OnTurnChanged;
  Callback<> OnTurnTimerChanged;
  Callback<> OnMatchTimerChanged;
  Callback<> OnIsMyTurnChanged;
  Callback<> OnPlayerBoosterChanged;
  Callback<> OnOpponentBoosterChanged;
  Callback<> OnIsOnlineChanged;
  Callback<> OnGameStateChanged;
  Callback<> onMatchSetupChanged;

  void SetPlayerScore(int value) { Store(playerScore, value, OnPlayerScoreChanged); }
  void SetOpponentScore(int value) { Store(opponentScore, value, OnOpponentScoreChanged); }
  void SetCurrentRound(int value) { Store(currentRound, value, OnCurrentRoundChanged); }
  void SetCurrentTurn(int value) { Store(currentTurn, value, OnTurnChanged); }
  void SetTurnTimer(float value) { Store(turnTimer, value, OnTurnTimerChanged); }
  void SetMatchTimer(double value) { Store(matchTimer, value, OnMatchTimerChanged); }
  void SetIsOnline(bool value) { Store(isOnline, value, OnIsOnlineChanged); }
  void SetPlayerBooster(Ref<BoosterBase> value) { Store(playerBooster, value, OnPlayerBoosterChanged); }
  void SetOpponentBooster(Ref<BoosterBase> value) { Store(opponentBooster, value, OnOpponentBoosterChanged); }
  void SetMatchSetup(MatchSetup* value) { Store(matchSetup, value, onMatchSetupChanged); }
  // These two tell their listeners only of a real change.
  void SetIsMyTurn(bool value);
  void SetState(MatchmakingState value);

  // The local player, then the opponent.
  std::vector<std::shared_ptr<CoreProfile>>& Opponents();

  bool Win() const { return playerScore > opponentScore; }
  bool Tie() const { return playerScore == opponentScore; }
  bool Lose() const { return playerScore < opponentScore; }

 private:
  template <class T>
  static void Store(T& field, T value, const Callback<>& notice) {
    field = value;
    notice();
  }
};
