#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/containers.h"

class UnitItemData;
struct RewardDataAnalytics;
struct Sprite;

enum class ChestRewardType {
  Coins = 0,
  CommonUnit = 1,
  UncommonUnit = 2,
  RareUnit = 3,
  EpicUnit = 4,
  LegendaryUnit = 5,
  MultipleUnits = 6,
  Gems = 7
};

// One line of a chest's contents.
struct ChestReward {
  ChestRewardType rewardType = ChestRewardType::Coins;
  int amount = 0;
  // For MultipleUnits: the weight of each rarity, Common first.
  std::vector<int> WeightedUnitChance;
};

struct ChestData {
  static constexpr int kNotForSale = -1;

  std::string name;
  const Sprite* chestClosedSprite = nullptr;
  const Sprite* chestOpenedSprite = nullptr;
  std::vector<ChestReward> rewards;
  int price = kNotForSale;
};

// The dragon that each kind of line gave when a chest was rolled.
using ChestDraw = OrderedMap<ChestRewardType, UnitItemData*>;

// A chest that has paid out and is waiting to be shown.
struct RolledChest {
  ChestData chest;
  ChestDraw draw;

  // A line is named for its dragon, or else for its kind.
  RewardDataAnalytics Describe(const ChestReward& line) const;
};

// Every chest of the store and the ladder.
class ChestInventory : public Asset {
 public:
  std::vector<ChestData> items;

  // Null when there is none of that name.
  const ChestData* GetChestByName(const std::string& chestName) const;
};
