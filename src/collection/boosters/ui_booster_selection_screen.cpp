/*
 * Builds one tile per booster under the parent for its tier, or under a shared parent while it is
 * locked, and moves the choice between the tiles and the slot. Each tile gets two handlers that
 * lead back to the screen: one lowers the tiles, the other stores the choice in the inventory.
 * UpdateUI then hides the chosen tile, refreshes the slot and rebuilds the layout.
 */
#include "collection/boosters/ui_booster_selection_screen.h"

#include "board/boosters/booster_inventory.h"
#include "collection/boosters/booster_slot.h"
#include "collection/collection_analytics_events.h"
#include "engine/engine.h"

REGISTER(UIBoosterItem) {
  FIELDS(canvas, boosterName, boosterCount, boosterImage, selectButton, anim);
  METHODS(OnClick, OnSelect);
}
REGISTER(UIBoosterSelectionScreen) {
  FIELDS(boosterInventory, tileTemplate, boosterSlot, rootRectTransformOfLayout, bronzeParent, silverParent, goldParent,
         diamondParent, doubleDiamondParent, lockedBoostersParent);
}

namespace {
constexpr int kLiftedTileOrder = 2;
}

void UIBoosterItem::Init(BoosterItemData* item, Handler onHighlight, Handler onSelected) {
  boosterData = item;
  boosterName->text = item->name;
  boosterCount->SetNumber(item->SavedData->quantity);
  boosterImage->sprite = item->graphics;
  OnBoosterHighlight = std::move(onHighlight);
  OnBoosterSelected = std::move(onSelected);
  // Set once here; Highlight only switches overrideSorting on and off.
  canvas->sortingOrder = kLiftedTileOrder;
}

void UIBoosterItem::OnClick() {
  if (!boosterData) return;
  // The handler lowers every tile, this one included, so it must run before Highlight(true).
  OnBoosterHighlight(this);
  Highlight(true);
}

void UIBoosterItem::Highlight(bool on) {
  // Any quantity but zero brings up the button, a negative one included.
  selectButton->object->SetActive(on && boosterData->SavedData->quantity != 0);
  canvas->overrideSorting = on;
  on ? anim->PlayForward() : anim->PlayBackwards();
}

void UIBoosterItem::OnSelect() {
  if (!boosterData) return;
  // The handler comes first, so the inventory already holds the new choice when the event is
  // raised.
  OnBoosterSelected(this);
  EventManager::Raise(BOOSTER_CARD_SELECT(boosterData));
}

void UIBoosterSelectionScreen::Init() {
  // Once tiles exist, a further call does nothing. Without this, OnStart after an earlier Init
  // would duplicate the tiles and hide the screen again.
  if (!boostersInstantiated.empty()) return;
  LoadBoosterSlot();
  for (BoosterItemData* item : boosterInventory->items) {
    const Ref<SceneObject> tier = ParentFor(*item);
    // The tier is looked up before the lock is considered, so a booster without a tier parent gets
    // no tile even when locked.
    if (!tier) continue;
    const Ref<UIBoosterItem> tile = Instantiate(tileTemplate, item->SavedData->Unlocked ? tier : lockedBoostersParent);
    tile->Init(item, std::bind_front(&UIBoosterSelectionScreen::OnBoosterHighlight, this),
               std::bind_front(&UIBoosterSelectionScreen::OnBoosterSelected, this));
    boostersInstantiated.push_back(tile);
  }
  UpdateUI();
  object->SetActive(false);
}

Ref<SceneObject> UIBoosterSelectionScreen::ParentFor(const BoosterItemData& item) const {
  switch (item.category) {
    case BoosterCategory::Bronze: return bronzeParent;
    case BoosterCategory::Silver: return silverParent;
    case BoosterCategory::Gold: return goldParent;
    case BoosterCategory::Diamond: return diamondParent;
    case BoosterCategory::DoubleDiamond: return doubleDiamondParent;
  }
  return nullptr;
}

void UIBoosterSelectionScreen::LoadBoosterSlot() {
  BoosterItemData* choice = boosterInventory->PlayerSelectedBooster();
  // A choice that has run out is replaced by the last item of the inventory, which therefore must
  // not be empty.
  if (choice && choice->SavedData->quantity > 0) return boosterSlot->Init(choice);
  boosterInventory->SetPlayerSelectedBooster(boosterInventory->items.back());
}

void UIBoosterSelectionScreen::UpdateUI() {
  for (const Ref<UIBoosterItem>& tile : boostersInstantiated) {
    // The chosen booster is shown in the slot, so its tile is hidden.
    tile->object->SetActive(tile->boosterData != boosterInventory->PlayerSelectedBooster());
  }
  boosterSlot->UpdateUI();
  RebuildLayout(rootRectTransformOfLayout);
}

void UIBoosterSelectionScreen::OnBoosterHighlight(Ref<UIBoosterItem>) {
  // The argument is not used, which is why OnPointerDown can pass null to lower whatever is
  // lifted.
  for (const Ref<UIBoosterItem>& tile : boostersInstantiated) tile->Highlight(false);
}

void UIBoosterSelectionScreen::OnBoosterSelected(Ref<UIBoosterItem> item) {
  boosterInventory->SetPlayerSelectedBooster(item->boosterData);
  boosterSlot->SetData(item->boosterData);
  item->Highlight(false);
  UpdateUI();
}
