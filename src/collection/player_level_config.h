#pragma once

#include "core/rewards/reward.h"
#include "engine/assets/asset.h"

class ProfileData;
class UnitItemData;
class UnitsInventory;

// The player's own level: what each one takes and gives. Levels are stored from 0 and shown from 1.
class PlayerLevelConfig : public Asset {
 public:
  struct LevelUpRewards {
    std::vector<Reward> rewards;
  };

  // By the level that is left.
  std::vector<int> xpRequired;
  ProfileData* profile = nullptr;
  UnitsInventory* unitsInventory = nullptr;
  int maxEnergy = 0;
  // By the level that is reached.
  std::vector<LevelUpRewards> levelRewards;
  // A level was gained and its screen has not been shown yet.
  bool levelUpScreenPending = false;

  // Levels up as often as the experience reaches. At the last level it only gathers.
  void AddExp(int experience);
  bool CheckForLevelUp(int current, int added) const;
  // None for a level that the table lacks.
  std::vector<Reward> RewardsOf(int level) const;
  std::vector<UnitItemData*> GetUnitsByRarity(int rarity) const;
  void GiveLevelUpReward(const Reward& reward);

 private:
  int Level() const;
  void LevelUp();
};
