/*
 * Draws a booster's tile and passes taps and quantity changes to its owner through the handlers
 * given to Init. The tile keeps no quantity of its own but reads the saved record, and
 * UpdateBoosterDataEvent makes the enabled tiles read it again.
 */
#include "collection/boosters/booster_item.h"

#include "board/boosters/booster_item_data.h"
#include "collection/collection_events.h"
#include "engine/engine.h"

REGISTER(BoosterItem) {
  FIELDS(boosterIcon, boosterName, quantityText, priceText, selectedBackgroundImage, selectedIconImage, priceObject,
         quantityObject, buyCountText);
  METHODS(OnClick, AddCount, RemoveCount);
}

void BoosterItem::Init(BoosterItemData* item, Handler selected, Action quantityChanged) {
  itemData = item;
  onSelected = std::move(selected);
  OnQuantityChanged = std::move(quantityChanged);
  // Comes after itemData is set: an OnEnable before Init found no item and drew nothing, so this
  // event fills the tile in.
  EventManager::Raise(UpdateBoosterDataEvent());
  if (buyCountText) buyCountText->SetNumber(buyCount);
}

void BoosterItem::OnEnable() {
  EventManager::AddListener<UpdateBoosterDataEvent>(this, &BoosterItem::UpdateData);
  UpdateData();
}

void BoosterItem::OnDisable() { EventManager::RemoveListener<UpdateBoosterDataEvent>(this, &BoosterItem::UpdateData); }

void BoosterItem::UpdateData() {
  if (!itemData) return;
  // Price and quantity take turns: at 0 the price shows, from 1 up the count.
  priceObject->SetActive(Quantity() <= 0);
  quantityObject->SetActive(Quantity() > 0);
  boosterIcon->sprite = itemData->graphics;
  boosterName->text = itemData->name;
  quantityText->SetNumber(Quantity());
  priceText->text = Text::Number(itemData->price);
}

void BoosterItem::OnClick() {
  if (itemData) onSelected(this);
}

void BoosterItem::SelectBooster(bool selected) {
  selectedBackgroundImage->SetActive(selected);
  selectedIconImage->SetActive(selected);
}

int BoosterItem::Quantity() const { return itemData->SavedData->quantity; }

void BoosterItem::SetQuantity(int quantity) {
  itemData->SavedData->quantity = quantity;
  // The tile does not redraw itself here; that is left to the owner's handler, which in
  // BoosterList raises the update event.
  if (OnQuantityChanged) OnQuantityChanged();
}

void BoosterItem::SetBuyCount(int count) {
  buyCount = count;
  // Called after buyCount changes, so a listener that asks for BuyCount() gets the new number.
  OnBuyCountChanged();
  if (buyCountText) buyCountText->SetNumber(buyCount);
}
