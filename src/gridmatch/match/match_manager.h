#pragma once

#include "engine/assets/template.h"
#include "gridmatch/forward.h"

class BoosterManager;
class DifficultyManagerBase;
class NetworkHuman;
class PlayerSceneObjects;
class TurnCounter;

namespace Zv::Tilrun {
// Directs one order match: two seats take timed turns on a shared grid, a round is a turn each, and
// after the last round play stops. It begins by itself when the match record says StartedMatch.
class MatchManager : public Component {
 public:
  static constexpr int kLocalSeat = 0;
  static constexpr int kOpponentSeat = 1;

  Ref<GameplayGrid> grid;
  Ref<TurnCounter> turnCounter;
  Ref<BoosterManager> boosterManager;
  RefList<PlayerSceneObjects> playerObjs;
  RuntimeMatchData* runtimeMatchData = nullptr;
  DifficultyManagerBase* gameDifficultyManger = nullptr;
  // Who takes the second seat online, and offline.
  Template<NetworkHuman> networkHuman;
  Template<Player> botPlayer;
  Callback<> OnTurnChanged;
  Callback<> OnFirstPlayerSelected;

  Ref<Player> currentPlayer() const { return Seat(playerIndex); }
  float TurnRemainingTime() const;

  void StartMatch();
  void OnChangeTurn();
  void MatchOver();
  // For an online match, whose turns are counted elsewhere.
  void SetCurrentPlayer(bool myTurn);
  void ScoreChanged(Ref<Player> player, int change);
  void IncrementMatchTime(float seconds);
  virtual std::shared_ptr<OrderDistributerBase> GetOrderDistributer(const PlayerSceneObjects& seat);

  void OnEnable() override;
  void OnStart() override { OnGameStateChange(); }
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Ref<Player> Seat(int index) const;
  void OnGameStateChange();
  Routine InitAfterThisFrame();
  void Init();
  void InitSeat(PlayerSceneObjects& seat);
  int ChooseFirstSeat() const;

  int playerIndex = kLocalSeat;
  bool isInitialized = false;
};
}  // namespace Zv::Tilrun
