/*
 * Keeps one deck position in step with the card it holds and handles taps on it. SetCardData moves
 * the change listeners from the old card to the new one, so a change of experience or level
 * redraws the slot through UpdateUI. A tap places the card picked in the shared UnitsInventory, or
 * opens the held card's info when nothing is picked. Placing updates the slot, the ID in the deck
 * record and the inventory's resolved lists, which have to agree.
 */
#include "collection/ui/unit_slot.h"

#include "collection/collection_analytics_events.h"
#include "collection/detail/ui_unit_info.h"
#include "collection/ui/ui_units_selection_screen.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "core/ui/toast_message.h"
#include "engine/engine.h"

REGISTER(UnitSlot) {
  FIELDS(slotIndex, unitCardObjects, invitingParticles, bounceAnimator, burstParticles, scaleAnimator, cardColor,
         upgradeAvailColor, upgradeNotAvail, attackIcon, btn, unitsSelectionScreen);
  METHODS(OnClick);
}

// `settings` is kept by address, so it must outlive the slot's use of it. `card` must not be null,
// because SetCardData dereferences it.
void UnitSlot::Init(UnitItemData* type, std::shared_ptr<Card> card, const CardUpgradeData& settings) {
  unitData = type;
  cardUpgradeData = &settings;
  SetCardData(std::move(card));
  UpdateUI();
}

void UnitSlot::SetCardData(std::shared_ptr<Card> card) {
  // This works through the old `cardData`, so it has to come before the pointer is replaced;
  // otherwise the old card would go on calling this slot.
  Unsubscribe();
  cardData = std::move(card);
  unitData = unitsSelectionScreen->unitsInventory->TypeOf(*cardData);
  Subscribe();
}

void UnitSlot::Subscribe() {
  if (!cardData) return;
  // OnEnable can come here when SetCardData has already subscribed. Removing the old entries first
  // keeps one change from redrawing the slot twice.
  Unsubscribe();
  cardData->SavedData->OnXPChanged.Add(this, &UnitSlot::UpdateUI);
  cardData->SavedData->OnLevelChanged.Add(this, &UnitSlot::UpdateUI);
}

void UnitSlot::Unsubscribe() {
  if (!cardData) return;
  for (Callback<>* change : cardData->SavedData->Changes()) change->RemoveAll(this);
}

void UnitSlot::UpdateUI() {
  unitCardObjects.unitIcon->SetAlpha(unitData ? 1 : 0);
  if (!unitData) {
    for (const Ref<Image>& star : unitCardObjects.stars) star->object->SetActive(false);
    unitCardObjects.unitLevel->text.clear();
    unitCardObjects.unitCount->text.clear();
    return;
  }

  const UnitSaveData& progress = *cardData->SavedData;
  const CardRankData& row = unitsSelectionScreen->cardsUpgradeConfig->RarityRow(unitData->category);
  cardColor->color = unitData->backgroundColor;
  attackIcon->SetActive(unitData->unitData->useActiveAbility);
  unitCardObjects.ShowCard(*unitData, progress, *cardUpgradeData);
  unitCardObjects.upgradeIcon->SetActive(row.HasXpToLeave(progress.level, progress.xp));
  unitCardObjects.ShowExperience(progress, row, "/");
  unitCardObjects.ShowExperienceBar(progress, row, upgradeAvailColor, upgradeNotAvail);
}

void UnitSlot::SetInviting(bool inviting) {
  invitingParticles->object->SetActive(inviting);
  bounceAnimator->SetBool("startAnim", inviting);
}

void UnitSlot::OnClick() {
  if (unitsSelectionScreen->unitsInventory->playerSelectedUnit) return TakePickedCard();
  OpenOwnCard();
}

void UnitSlot::OpenOwnCard() const {
  if (!unitData || !unitData->unitData) return;
  unitsSelectionScreen->unitInfoPopUp->ShowInfoPopUp(unitData, cardData, nullptr);
}

void UnitSlot::TakePickedCard() {
  UIUnitsSelectionScreen& screen = *unitsSelectionScreen;
  UnitsInventory& inventory = *screen.unitsInventory;
  const CardsUpgradeConfig& config = *screen.cardsUpgradeConfig;
  UnitItemData* picked = inventory.playerSelectedUnit;
  UnitItemData* replaced = screen.EditedDeck().at(slotIndex);
  // The player may have turned to another deck since picking.
  if (picked != replaced && Contains(screen.EditedDeck(), picked)) {
    return ToastMessage::Instance->ShowToast(picked->name + " is already in deck!");
  }

  // Init makes the picked card this slot's `cardData`, whose ID the next line writes into the
  // deck.
  Init(picked, inventory.playerSelectedCard, config.SettingsOf(picked->category));
  inventory.GetCurrentDeck(screen.campaignDeck).at(slotIndex) = cardData->ID;
  burstParticles->Play();
  scaleAnimator->Play("Placed");

  const auto canUpgrade = [&](const UnitItemData& type, const UnitSaveData& progress) {
    return config.RarityRow(type.category).HasXpToLeave(progress.level, progress.xp);
  };
  EventManager::Raise(UNIT_CARD_SWAP(replaced, picked, canUpgrade(*picked, *cardData->SavedData),
                                     canUpgrade(*replaced, *replaced->SavedData)));

  // SetUnitSlot copies the inventory's pick and does nothing without one, so it has to run while
  // the pick is still set.
  inventory.SetUnitSlot(slotIndex, screen.campaignDeck);
  screen.OnUnitDeselect();
  screen.UpdateUI();
}
