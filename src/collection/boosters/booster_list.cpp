/*
 * Makes a tile for each named booster and keeps the player's choice in the inventory, in the
 * online profile and as a mark on a tile. OnStart restores the saved choice before it makes and
 * marks the tiles; later enables only refresh marks and numbers. Derived screens answer taps in
 * OnItemSelected.
 */
#include "collection/boosters/booster_list.h"

#include "board/boosters/booster_inventory.h"
#include "collection/boosters/booster_item.h"
#include "collection/collection_analytics_events.h"
#include "collection/collection_events.h"
#include "core/profile/profile.h"
#include "engine/engine.h"

REGISTER(BoosterList) { FIELDS(boosterInventory, profileData, tileTemplate, boosterContainer); }

void BoosterList::OnStart() {
  RestoreChoice();
  for (BoosterItemData* booster : boosterInventory->items) {
    if (booster->name.empty()) continue;
    const Ref<BoosterItem> tile = Instantiate(tileTemplate, boosterContainer);
    tile->object->name = booster->name;
    tile->Init(booster, [this](Ref<BoosterItem> tapped) { OnItemSelected(tapped); }, [this] { UpdateItemsData(); });
    instantiatedBoosterItems.push_back(tile);
  }
  MarkChoice();
  RebuildLayout(boosterContainer);
  UpdateItemsData();
}

void BoosterList::OnEnable() {
  // Without tiles OnStart has yet to run, and it does the marking itself.
  if (instantiatedBoosterItems.empty()) return;
  MarkChoice();
  UpdateItemsData();
}

// The last of the catalogue stands for no booster.
void BoosterList::RestoreChoice() {
  const std::vector<BoosterItemData*>& items = boosterInventory->items;
  const int index = profileData->OnlineData().GetInt(OnlineDataFields::SelectedBoosterIndex);
  // An index outside the list, or a booster that has run out, falls back to the last item, so the
  // list must not be empty.
  const bool owned = HasIndex(items, index) && items[index]->SavedData->quantity >= 1;
  boosterInventory->SetPlayerSelectedBooster(owned ? items[index] : items.back());
}

void BoosterList::MarkChoice() {
  const BoosterItemData* choice = boosterInventory->PlayerSelectedBooster();
  Mark(choice && choice->SavedData->quantity > 0 ? choice : nullptr);
}

void BoosterList::Mark(const BoosterItemData* booster) {
  // Null clears every mark, since each tile was given a booster when it was made.
  for (const Ref<BoosterItem>& tile : instantiatedBoosterItems) tile->SelectBooster(tile->itemData == booster);
}

void BoosterList::DeselectBooster() { Mark(nullptr); }

void BoosterList::UpdateItemsData() { EventManager::Raise(UpdateBoosterDataEvent()); }

void BoosterList::Choose(BoosterItemData* booster) {
  boosterInventory->SetPlayerSelectedBooster(booster);
  // The position is what gets saved, so reordering the catalogue would make a stored 2 mean
  // another booster.
  profileData->OnlineData().Set(OnlineDataFields::SelectedBoosterIndex, IndexOf(boosterInventory->items, booster));
  EventManager::Raise(BOOSTER_CARD_SELECT(booster));
}

bool BoosterList::CanPay(double price) const {
  return profileData->Currencies().Get(CurrenciesDataFields::Coins) >= price;
}
