/*
 * Runs a booster list where the player either chooses an owned booster or fills one order with
 * several kinds. Each tile keeps its own buy count, and a changed count comes back through
 * UpdateUI, which works out the total and the look of the buy button. BuyBoosters turns the same
 * counts into an order for the purchase popup, along with a callback that refreshes this one.
 */
#include "collection/boosters/booster_popup.h"

#include "board/boosters/booster_inventory.h"
#include "campaign/store/buy_booster_popup.h"
#include "collection/boosters/booster_item.h"
#include "core/ui/prematch_popup_manager.h"
#include "engine/engine.h"

REGISTER(BoosterPopup, BoosterList) {
  FIELDS(boostersPriceText, buyButtonImage, canBuySprite, grayedBuySprite, buyBoosterPopup, notEnoughCoins);
  METHODS(BuyBoosters, DontShow);
}

void BoosterPopup::OnStart() {
  BoosterList::OnStart();
  for (const Ref<BoosterItem>& tile : instantiatedBoosterItems) {
    tile->OnBuyCountChanged.Add(this, &BoosterPopup::UpdateUI);
  }
  UpdateUI();
}

void BoosterPopup::OnEnable() {
  BoosterList::OnEnable();
  notEnoughCoins->SetActive(false);
  UpdateUI();
}

void BoosterPopup::OnItemSelected(Ref<BoosterItem> item) {
  // A booster that is not owned is only remembered; it is neither marked nor chosen.
  if (item->Quantity() <= 0) {
    selectedItem = item;
    return;
  }
  Mark(item->itemData);
  Choose(item->itemData);
}

int BoosterPopup::GetFinalPrice() const {
  int price = 0;
  for (const Ref<BoosterItem>& tile : instantiatedBoosterItems) {
    // Counts of 2 and 1 at prices 50 and 100 add up to 200.
    price += tile->BuyCount() * ToInt(tile->itemData->price);
  }
  return price;
}

void BoosterPopup::UpdateUI() {
  const int price = GetFinalPrice();
  boostersPriceText->text = fmt::format("{}<sprite=0>", price);
  buyButtonImage->sprite = price > 0 && CanPay(price) ? canBuySprite : grayedBuySprite;
  UpdateItemsData();
}

void BoosterPopup::BuyBoosters() {
  if (!object->IsActive()) return;
  if (!CanPay(GetFinalPrice())) return notEnoughCoins->SetActive(true);
  if (GetFinalPrice() <= 0) return;

  BuyBoosterPopup::Order order;
  // Tiles with a count of zero get an entry too.
  for (const Ref<BoosterItem>& tile : instantiatedBoosterItems) order[tile->itemData] = tile->BuyCount();
  buyBoosterPopup->Show(std::move(order), [this] { UpdateUI(); });
  // Set when the order is shown, whether or not it is then paid for, and never cleared; from then
  // on DontShow leaves the hint alone.
  buyPressed = true;
}

void BoosterPopup::DontShow(std::string id) {
  PrematchPopupManager::PopupData* hint = PrematchPopupManager::Instance->GetPopup(id);
  if (hint && !buyPressed) hint->dontShowThisSession = true;
}
