#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/rewards/reward.h"
#include "engine/assets/asset.h"
#include "engine/assets/template.h"

class UIArenaItem;
class UIProgressItem;

// Whether the reward of one arena or milestone has been taken. The save matches these by position.
struct MilestoneSaveData {
  bool Achieved = false;
};
using MilestoneRecords = std::vector<std::shared_ptr<MilestoneSaveData>>;

// A trophy count that pays a bundle of rewards.
struct Milestone {
  int required = 0;
  RewardBundle reward;
  std::shared_ptr<MilestoneSaveData> SaveData = std::make_shared<MilestoneSaveData>();

  int RequiredToUnlock() const { return required; }
};

// An arena: a milestone with a name.
struct Bracket : Milestone {
  std::string name;
  int winReward = 0;
  int lossReward = 0;
};

// An arena with its looks on the ladder and on the home screen.
struct TDBracket : Bracket {
  Template<UIArenaItem> arenaPrefab;
  // For the milestones that lie below this arena.
  Template<UIProgressItem> milestonePrefab;
  Template<> lobbyArenaPrefab;
};

// The arenas and the milestones between them, each in ascending trophies.
template <class BracketType>
class Ladder : public Asset {
 public:
  std::vector<BracketType> brackets;
  BracketType currentBracket;
  std::vector<Milestone> milestones;

  // Shares the save's records with the ladder, and adds an unclaimed one for each item that has none.
  void SetSaveData(MilestoneRecords& bracketsSaveData, MilestoneRecords& milestonesSaveData) {
    Bind(brackets, bracketsSaveData);
    Bind(milestones, milestonesSaveData);
  }

 private:
  template <class Item>
  static void Bind(std::vector<Item>& items, MilestoneRecords& records) {
    for (size_t i = 0; i < items.size(); ++i) {
      if (i < records.size()) {
        items[i].SaveData = records[i];
      } else {
        items[i].SaveData->Achieved = false;
        records.push_back(items[i].SaveData);
      }
    }
  }
};

// The game's trophy ladder.
class ProgressionSystem : public Ladder<TDBracket> {
 public:
  // Milestones added since the save was written keep their authored state.
  void SetMilestoneData(MilestoneRecords& records);
};

enum class RewardTypeEnum { None = 0, Unit = 1, Booster = 2, Coins = 3, Gems = 4 };

// A ladder reward described by kind and name, and its saved state.
struct ProgressionRewardItemData {
  RewardTypeEnum rewardType = RewardTypeEnum::None;
  std::string rewardName;
  int amount = 0;
};

struct ProgressionRewardSaveData {
  std::string name;
  bool claimed = false;
};
