/*
 * Ties each reward item to its saved record by name.
 */
#include "campaign/rewards/rewards_inventory.h"

#include "engine/engine.h"

REGISTER(RewardItemSaveData, InventoryItemSaveData) { FIELDS(claimed); }
REGISTER(RewardItem) { FIELDS(tropyCount, isArena, rewardType, rewardName, amount); }
REGISTER(RewardsInventory) { FIELDS(items, arenaPrefab, rewardPrefab); }

void RewardsInventory::SetPlayerData(std::vector<std::shared_ptr<RewardItemSaveData>>& records) {
  Log::Info("Set rewards player data");
  for (RewardItem* item : items) {
    const auto found = std::ranges::find(records, item->name, &RewardItemSaveData::name);
    // A new record starts with a quantity of 0 and unclaimed. It joins the list at once, so a
    // second item with the same name would share it.
    item->SavedData =
        found != records.end() ? *found : records.emplace_back(std::make_shared<RewardItemSaveData>(item->name, 0));
  }
}
