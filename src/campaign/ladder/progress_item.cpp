/*
 * Holds what arena and milestone rungs have in common: the test for a claimable reward, the
 * payment of gems and materials, and the showing of chests. The rung supplies its item, and the
 * ladder it belongs to supplies trophies, currencies and the chest manager.
 */
#include "campaign/ladder/progress_item.h"

#include "campaign/chests/chest_manager.h"
#include "campaign/ladder/ladder.h"
#include "campaign/ladder/trophy_pregression_system.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "engine/engine.h"

namespace {
// In the order of the material counters.
constexpr std::array<std::string_view, kMaterialCount> kMaterialRewards = {
    "UpgradeMaterials_FireFlower", "UpgradeMaterials_FireScale",    "UpgradeMaterials_WaterFlower",
    "UpgradeMaterials_WaterScale", "UpgradeMaterials_NatureFlower", "UpgradeMaterials_NatureScale",
    "UpgradeMaterials_DarkFlower", "UpgradeMaterials_DarkScale",    "UpgradeMaterials_LightFlower",
    "UpgradeMaterials_LightScale", "UpgradeMaterials_Horn1",        "UpgradeMaterials_Horn2",
    "UpgradeMaterials_Horn3",      "UpgradeMaterials_Horn4",        "UpgradeMaterials_Horn5"};
}  // namespace

int IProgressItem::GetTrophies() const { return GetItem()->RequiredToUnlock(); }

// A rung without an item is ruled out before GetTrophies, which uses the item unchecked.
bool IProgressItem::IsWaitingForClaim() const {
  const Milestone* item = GetItem();
  return item && !item->SaveData->Achieved && trophyPregression->trophyCount >= GetTrophies();
}

void IProgressItem::GrantStock(const Reward& reward) const {
  std::vector<int>& materials = *trophyPregression->unitsInventory->materials;
  if (reward.Name() == "Gems") {
    trophyPregression->profileData->Currencies().Add(CurrenciesDataFields::Gems, reward.amount);
  } else if (reward.Name() == "Upgrade Materials") {
    // The general name raises every counter by the full amount: 5 adds 5 to each, not 5 shared
    // out.
    for (int& counter : materials) counter += ToInt(reward.amount);
  } else if (const int material = IndexOf(kMaterialRewards, reward.Name()); material >= 0) {
    materials.at(material) += ToInt(reward.amount);
  }
}

// The list is taken by value, so it lives as long as the routine that waits between chests.
Routine IProgressItem::ShowChests(std::vector<RolledChest> chests) {
  const Ref<ChestManager> manager = trophyPregression->chestManager;
  manager->OnOpeningDone.Add(this, &IProgressItem::OpeningChest);
  for (const RolledChest& rolled : chests) {
    // Set before the chest is shown, so that an opening that finishes at once still ends the wait
    // below.
    openingInProgress = true;
    manager->object->SetActive(true);
    manager->ShowChest(rolled.chest, rolled.draw);
    co_await Until([this] { return !openingInProgress; });
  }
  manager->OnOpeningDone.Remove(this, &IProgressItem::OpeningChest);
}
