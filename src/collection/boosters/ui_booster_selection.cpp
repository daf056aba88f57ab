/*
 * Lets the player choose an owned booster or buy one of another kind. OnItemSelected decides
 * between the two, and for a purchase it leaves the tile in selectedItem, from which BuyBooster
 * later takes what to buy. Choices made elsewhere arrive as events and only move the mark.
 */
#include "collection/boosters/ui_booster_selection.h"

#include "board/boosters/booster_inventory.h"
#include "campaign/store/store_analytics_events.h"
#include "collection/boosters/booster_item.h"
#include "collection/boosters/booster_slot.h"
#include "collection/collection_analytics_events.h"
#include "core/profile/profile.h"
#include "core/ui/popup_events.h"
#include "engine/engine.h"

REGISTER(UIBoosterSelection, BoosterList) {
  FIELDS(buyPanel, offerSlot, offerPriceText, popupPanel, choiceSlot);
  METHODS(BuyBooster, ClosePopup);
}

void UIBoosterSelection::OnStart() {
  // Added before the base class starts, so a change of choice raised during that start already
  // reaches the slot.
  boosterInventory->OnPlayerBoosterChanged.Add(this,
                                               [this] { choiceSlot->Init(boosterInventory->PlayerSelectedBooster()); });
  BoosterList::OnStart();
  EventManager::AddListener(this, &UIBoosterSelection::ChangeBooster);
}

void UIBoosterSelection::ChangeBooster(const BOOSTER_CARD_SELECT& event) { Mark(event.boosterItem); }

void UIBoosterSelection::OnItemSelected(Ref<BoosterItem> item) {
  BoosterItemData* booster = item->itemData;
  if (item->Quantity() > 0) return Choose(booster);

  selectedItem = item;
  if (!CanPay(booster->price)) {
    Popups::Show("NotEnoughCoins");
    popupPanel->SetActive(true);
    return;
  }
  offerSlot->Init(booster);
  offerPriceText->text = Text::Number(booster->price);
  buyPanel->SetActive(true);
}

void UIBoosterSelection::BuyBooster() {
  // Affordability is tested again, since the coins may have changed while the question was open.
  if (!IsActiveAndEnabled() || !selectedItem || !CanPay(selectedItem->itemData->price)) return;
  BoosterItemData* booster = selectedItem->itemData;
  // A negative quantity counts as none: -1 becomes 0 + 1 = 1.
  selectedItem->SetQuantity(std::max(selectedItem->Quantity(), 0) + 1);
  EventManager::Raise(BOOSTER_BUY(booster, 1, true));
  profileData->Currencies().Substract(CurrenciesDataFields::Coins, booster->price);
  buyPanel->SetActive(false);
  // Takes the same path as a tap, which chooses the booster now that its quantity is above zero.
  OnItemSelected(selectedItem);
  UpdateItemsData();
}
