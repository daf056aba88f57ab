/*
 * Shows one owned card in the collection and reports taps on it to the screen through three
 * handlers. Init stores the card and subscribes UpdateUI to the changes of its saved data, so the
 * widget redraws itself when the card progresses. A tap goes to the highlight handler, and the
 * buttons that this opens lead to the info and selection handlers.
 */
#include "collection/ui/ui_unit_item.h"

#include "collection/collection_analytics_events.h"
#include "collection/ui/ui_units_selection_screen.h"
#include "collection/units_inventory.h"
#include "core/text/localisation.h"
#include "engine/engine.h"

REGISTER(UIUnitItem) {
  FIELDS(unitCardObjects, infoButtonText, upgradeValueText, infoButton, selectButton, cardButton, anim,
         backgroundSelected, upgradeAvailColor, upgradeNotAvail);
  METHODS(OnClick, OnInfo, OnSelect);
}

void UIUnitItem::Init(UnitItemData* type, UnitsInventory* inventory, CardsUpgradeConfig* config,
                      std::shared_ptr<Card> card, const CardUpgradeData& settings, const CardRankData& row,
                      Handler onHighlight, Handler onSelected, Handler onInfo) {
  data = type;
  unitsInventory = inventory;
  cardsUpgradeConfig = config;
  cardData = std::move(card);
  cardsUpgradeData = &settings;
  cardsRankData = &row;
  OnUnitHighlight = std::move(onHighlight);
  OnUnitSelected = std::move(onSelected);
  OnUnitInfo = std::move(onInfo);

  UpdateUI();
  infoButton->object->SetActive(false);
  selectButton->object->SetActive(false);
  for (Callback<>* change : cardData->SavedData->Changes()) change->Add(this, &UIUnitItem::UpdateUI);
}

void UIUnitItem::OnEnable() {
  // Enabling can come before Init has supplied a card.
  if (data) UpdateUI();
}

void UIUnitItem::OnDestroy() {
  if (!cardData) return;
  for (Callback<>* change : cardData->SavedData->Changes()) change->Clear();
}

void UIUnitItem::UpdateUI() {
  const UnitSaveData& progress = *cardData->SavedData;
  // A change of rank selects another row, so the row given to Init cannot be kept.
  cardsRankData = &cardsUpgradeConfig->RankRow(progress.rank);
  if (unitCardObjects.cardCountInfo) unitCardObjects.cardCountInfo->SetActive(false);
  unitCardObjects.ShowCard(*data, progress, *cardsUpgradeData);
  unitCardObjects.ShowExperience(progress, *cardsRankData, " / ");
  unitCardObjects.ShowExperienceBar(progress, *cardsRankData, upgradeAvailColor, upgradeNotAvail);

  const bool canUpgrade = cardsRankData->HasXpToLeave(progress.level, progress.xp);
  unitCardObjects.upgradeIcon->SetActive(canUpgrade);
  upgradeValueText->object->SetActive(canUpgrade);
  infoButtonText->text = Localisation::T(canUpgrade ? "CARD_UPGRADE" : "CARD_INFO");
  // The price is indexed by the level being left, and at() throws beyond the table, so it is read
  // only when an upgrade is possible.
  if (canUpgrade) upgradeValueText->SetNumber(cardsRankData->goldRequired.at(progress.level));
}

bool UIUnitItem::IsInEditedDeck() const {
  const bool campaign = object->GetComponentInParent<UIUnitsSelectionScreen>()->campaignDeck;
  // The deck is searched by type and not by card, so a second card of a type already in the deck
  // gets no Use button either. The widget must sit below the selection screen for the lookup to
  // work.
  return Contains(unitsInventory->ResolvedUnits(campaign), data);
}

void UIUnitItem::Highlight(bool on) {
  infoButton->object->SetActive(on);
  selectButton->object->SetActive(on && !IsInEditedDeck());
  backgroundSelected->SetActive(on);
  if (!on) return anim->PlayBackwards();
  anim->PlayForward();
  // Its buttons hang over the next row.
  object->SetAsLastSibling();
}

void UIUnitItem::OnClick() {
  Log::Info("OnClick");
  if (isSelected) return;
  // The handler goes first because it closes the previous card and restores the sibling order. Run
  // after Highlight, it would push this card back behind the next row.
  OnUnitHighlight(this);
  Highlight(true);
}

void UIUnitItem::OnInfo() {
  Log::Info("OnInfo");
  OnUnitInfo(this);
  EventManager::Raise(UNIT_CARD_INFO_CLICK(data, *cardsRankData));
}

void UIUnitItem::OnSelect() {
  Log::Info("OnSelect");
  // Blocks further taps on the card until the screen's OnUnitDeselect resets the flag.
  isSelected = true;
  OnUnitSelected(this);
  EventManager::Raise(UNIT_CARD_SELECT(data, *cardsRankData));
}
