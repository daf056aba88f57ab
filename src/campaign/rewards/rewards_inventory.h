#pragma once

#include "board/inventory.h"
#include "engine/assets/template.h"

struct RewardItemSaveData : InventoryItemSaveData {
  using InventoryItemSaveData::InventoryItemSaveData;

  bool claimed = false;
};

// A reward for a trophy count, or an arena.
class RewardItem : public InventoryItem<RewardItemSaveData> {
 public:
  int tropyCount = 0;
  bool isArena = false;
  int rewardType = 0;
  std::string rewardName;
  int amount = 0;
};

// A flat list of trophy rewards whose records are matched by name. The game's ladder is the
// ProgressionSystem.
class RewardsInventory : public Inventory<RewardItem, RewardItemSaveData> {
 public:
  Template<> arenaPrefab;
  Template<> rewardPrefab;

  // Adds a record for each item that has none.
  void SetPlayerData(std::vector<std::shared_ptr<RewardItemSaveData>>& records);
};
