#pragma once

#include <vector>

#include "core/util/rng.h"
#include "engine/scene/component.h"

class GridCell;
class PlayerManager;
class TowerPod;
struct AI_ClickedCell_Event;

// What both kinds of bot share. A bot plays the opponent's side through the operations that the
// player uses, taking one weighted decision at a time.
class Bot : public Component {
 public:
  // The places in a table of weights.
  enum Decision { kNone = -1, kIdle, kSummon, kMerge, kUpgrade, kDiscard, kBooster, kDecisionCount };

  // This many wins in a row bring out the toughest bots.
  static constexpr int kStreak = 3;

  Ref<PlayerManager> playerManager;
  // Seconds before the first decision.
  float waitStartTime = 2;
  std::vector<int> decisionsWeights = std::vector<int>(kDecisionCount);
  // What the weights return to.
  std::vector<int> defaultWeights = std::vector<int>(kDecisionCount);
  std::vector<Ref<GridCell>> opponentCells;

  void OnEnable() override;
  void OnDisable() override;

  // True when the decision counts as done.
  virtual bool TakeDecision(int decision) = 0;
  void CellClickedAI(const AI_ClickedCell_Event& event);
  int GetUnitsNumber() const;
  static bool CanBeMerged(Ref<TowerPod> first, Ref<TowerPod> second);

 protected:
  static constexpr int kTowersBeforeUpgrading = 3;

  // What the bots know of the player.
  struct Record {
    int played = 0;
    int won = 0;
    // In percent.
    float winRate = 0;
    bool onStreak = false;
  };
  static constexpr int kFirstMatches = 2;
  static constexpr int kEarlyMatches = 4;
  // A tutorial's bot does nothing more once it has more towers than this.
  static constexpr int kTutorialTowers = 4;

  static Record PlayerRecord();
  static bool InTutorial();
  // Finds its cells and counts down the wait at the start; true once that is over.
  bool IsAwake();
  void SetWeights(const std::vector<int>& weights);
  // A decision grows less likely for as long as it is repeated.
  void HalveWeight(int decision);
  void RestoreWeightsUnlessRepeated(int decision);
  bool Act(int decision);
  bool IsBoardFull() const;
  static bool IsBoosterCharged();

  virtual void OnBoardFull() {}
  virtual void OnPodFreed() {}
  virtual void OnBoosterRequested() {}

  RNG actionRNG;
  // A decision that failed, to be tried again.
  int targetedDecision = kNone;
  float currentDecisionTime = 0;

 private:
  bool Summon();
  bool Merge();
  bool Upgrade();
  bool Discard();
  bool UseBooster();

  int lastAction = kIdle;
};
