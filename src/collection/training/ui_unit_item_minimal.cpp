/*
 * Draws one trainer card and turns clicks into picks for the training menu. The menu sets
 * isInADeck before Init, which reads it for the overlay. A click goes through Highlight, which has
 * the menu add or remove the card and then flips isSelected.
 */
#include "collection/training/ui_unit_item_minimal.h"

#include "collection/training/ui_unit_sacrifice_menu.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "core/ui/toast_message.h"
#include "engine/engine.h"

REGISTER(UIUnitItemMinimal) {
  FIELDS(attackIcon, checkmark, usedInADeckOverlay, unitCardObjects);
  METHODS(OnClick);
}

void UIUnitItemMinimal::Init(UnitItemData* type, std::shared_ptr<Card> card, const CardUpgradeData& settings) {
  unitData = type;
  cardData = std::move(card);
  cardsUpgradeData = &settings;
  usedInADeckOverlay->SetActive(isInADeck);
  attackIcon->SetActive(type->unitData->useActiveAbility);
  UpdateUI();
}

void UIUnitItemMinimal::UpdateUI() {
  unitCardObjects.ShowCard(*unitData, *cardData->SavedData, *cardsUpgradeData);
  unitCardObjects.unitLevel->SetNumber(cardData->SavedData->level + 1);
}

void UIUnitItemMinimal::OnClick() {
  if (!isInADeck) Highlight(!isSelected);
}

void UIUnitItemMinimal::Highlight(bool pick) {
  if (!sacrificeMenu) return;
  // The two limits stop only new picks, so a picked dragon can still be taken back.
  if (!isSelected && sacrificeMenu->maxLevelReached) {
    return ToastMessage::Instance->ShowToast("Max level reached already!");
  }
  if (!isSelected && Count(sacrificeMenu->selectedCards) >= UIUnitSacrificeMenu::kMaxTrainers) {
    return ToastMessage::Instance->ShowToast("10/10 dragons picked!");
  }

  // The old isSelected decides between adding and removing. The pick argument drives only the
  // checkmark, so a caller has to pass the opposite of isSelected.
  isSelected ? sacrificeMenu->RemoveDragon(cardData, unitData) : sacrificeMenu->AddDragon(cardData, unitData);
  checkmark->SetActive(pick);
  isSelected = !isSelected;
}
