/*
 * Ties the catalogue of boosters to the save and keeps each side's choice. SetPlayerData links
 * items to records by name, and Resolve turns a choice not yet made into the first item.
 */
#include "board/boosters/booster_inventory.h"

#include "engine/engine.h"

REGISTER(BoosterInventory) { FIELDS(items); }
REGISTER(BoosterContainer) { FIELDS(boosters); }

void BoosterInventory::SetPlayerSelectedBooster(BoosterItemData* booster) {
  playerSelectedBooster = booster;
  OnPlayerBoosterChanged();
}

void BoosterInventory::SetOpponentSelectedBooster(BoosterItemData* booster) {
  opponentSelectedBooster = booster;
  OnOpponentBoosterChanged();
}

void BoosterInventory::SetPlayerData(const std::shared_ptr<Records>& records) {
  for (BoosterItemData* item : items) {
    const auto found = std::ranges::find_if(*records, [&](const auto& record) { return record->name == item->name; });
    if (found != records->end()) {
      item->SavedData = *found;
      continue;
    }
    const bool owned = item->unlockedByDefault;
    // The list and the item share this record, so later changes to it show in both.
    item->SavedData = records->emplace_back(std::make_shared<BoosterSaveData>(item->name, owned ? 1 : 0, owned));
  }
}

BoosterItemData* BoosterInventory::Resolve(BoosterItemData* selection) const {
  // A null selection fails the cast and comes back as null. With no choice made, an empty
  // catalogue makes at() throw.
  return dynamic_cast<NullBoosterItemData*>(selection) ? items.at(0) : selection;
}
