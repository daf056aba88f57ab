#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "gridmatch/forward.h"

class GameDifficultyManger;

// The stretches of a match in which a customer may come with a mini-booster. Each seat can use each
// of them once.
class MiniBoosterSettings : public Asset {
 public:
  // Seconds of match time, from x up to but excluding y.
  std::vector<Vec2> timeSpans;
  // For mechanics that should not strike the same place twice running.
  int LastColumnIndex = -1;
  int LastRowIndex = -1;
  int LastQuadrantIndex = -1;
  // How many windows each seat has used this match.
  int noPlayerBoosterUsed = 0;
  int noOpponentBoosterUsed = 0;
  Callback<> OnMiniBoosterStateChanged;

  bool IsMiniBoosterActive() const { return isMiniBoosterActive; }
  void SetIsMiniBoosterActive(bool active);

  // Begins a new match.
  void Set();
  // A yes uses up every window that holds the time.
  bool CanPlayerUseMiniBooster(double matchTime) {
    return UseWindows(playerAvailableTimeSpans, noPlayerBoosterUsed, matchTime);
  }
  bool CanOpponentUseMiniBooster(double matchTime) {
    return UseWindows(opponentAvailableTimeSpans, noOpponentBoosterUsed, matchTime);
  }

 private:
  bool UseWindows(std::vector<Vec2>& available, int& used, double matchTime) const;

  std::vector<Vec2> playerAvailableTimeSpans;
  std::vector<Vec2> opponentAvailableTimeSpans;
  bool isMiniBoosterActive = false;
};

// Gives both seats all their mini-booster windows when a match starts.
class MiniBoosterManager : public Component {
 public:
  RuntimeMatchData* runtimeMatchData = nullptr;
  GameDifficultyManger* gameDifficultyManger = nullptr;

  void OnEnable() override;
  // The match may have been started before its scene was loaded.
  void OnStart() override { OnMatchStarted(); }
  void OnDisable() override;

 private:
  void OnMatchStarted();
};
