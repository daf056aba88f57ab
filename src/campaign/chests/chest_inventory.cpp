/*
 * Finds chests by name and describes a rolled line for analytics.
 */
#include "campaign/chests/chest_inventory.h"

#include "campaign/rewards/reward_analytics_events.h"
#include "collection/unit_item_data.h"
#include "engine/engine.h"

REGISTER_ENUM(ChestRewardType, Coins, CommonUnit, UncommonUnit, RareUnit, EpicUnit, LegendaryUnit, MultipleUnits, Gems);
REGISTER(ChestReward) { FIELDS(rewardType, amount, WeightedUnitChance); }
REGISTER(ChestData) { FIELDS(name, chestClosedSprite, chestOpenedSprite, rewards, price); }
REGISTER(ChestInventory) { FIELDS(items); }

// With duplicate names the first wins. The pointer leads into items, so it must not be kept across
// a change to that list.
const ChestData* ChestInventory::GetChestByName(const std::string& chestName) const {
  const auto found = std::ranges::find(items, chestName, &ChestData::name);
  return found == items.end() ? nullptr : &*found;
}

RewardDataAnalytics RolledChest::Describe(const ChestReward& line) const {
  const std::string kind = EnumName(line.rewardType);
  // Currency lines have no entry in the draw, so they fall back to the name of their kind.
  UnitItemData* dragon = draw.GetOr(line.rewardType, nullptr);
  return {"", kind, dragon ? dragon->name : kind, line.amount, dragon};
}
