/*
 * Fills a strip of small cards with either the player's or the opponent's deck. The strip copies
 * the chosen lists of types and cards out of the inventory, then hands one pair to each card
 * widget, which looks up its upgrade settings and rank row and draws itself. The first fill comes
 * from OnStart or from an outside call to Init, and later enabling repeats it.
 */
#include "collection/ui/player_deck_ui.h"

#include "collection/cards_upgrade_config.h"
#include "collection/units_inventory.h"
#include "core/ui/tabs.h"
#include "engine/engine.h"

REGISTER(PlayerCardUI) { FIELDS(unitCardObjects); }
REGISTER(PlayerDeckUI) {
  FIELDS(inventory, upgradeConfig, playerCards, buttons, uiTabManu, inventoryButton, blueArrow, greenArrow, selfInit,
         isPlayer);
  METHODS(UpdateUI, GoToInventory);
}

void PlayerCardUI::Init(UnitItemData* type, std::shared_ptr<Card> card, Ref<PlayerDeckUI> strip) {
  data = type;
  cardData = std::move(card);
  cardsUpgradeData = &strip->upgradeConfig->SettingsOf(data->category);
  // The row is looked up here and not in UpdateUI, so after a change of rank the card has to go
  // through Init again, as the strip's UpdateUI does.
  rankData = &strip->upgradeConfig->RankRow(cardData->SavedData->rank);
  UpdateUI();
}

void PlayerCardUI::UpdateUI() {
  const UnitSaveData& progress = *cardData->SavedData;
  unitCardObjects.ShowCard(*data, progress, *cardsUpgradeData);
  unitCardObjects.ShowExperience(progress, *rankData, " / ");
  if (unitCardObjects.unitCountBar) {
    unitCardObjects.unitCountBar->SetFill(rankData->ProgressOf(progress.level, progress.xp));
  }
}

void PlayerDeckUI::OnStart() {
  if (selfInit) Init();
}

void PlayerDeckUI::OnEnable() {
  // Enabling can come before the first Init, and then there is nothing to refresh yet.
  if (initialized) UpdateUI();
}

void PlayerDeckUI::Init() {
  UpdateUI();
  initialized = true;
}

void PlayerDeckUI::UpdateUI() {
  items = isPlayer ? inventory->selectedUnits : inventory->OpponentSelectedUnits();
  cards = isPlayer ? inventory->selectedCards : inventory->opponentSelectedCards;
  // Both lists must be at least as long as playerCards, since at() throws past the end, and their
  // entries must not be null. With five widgets, entries 0 to 4 are read.
  for (int i = 0; i < Count(playerCards); ++i) playerCards[i]->Init(items.at(i), cards.at(i), this);
}

void PlayerDeckUI::GoToInventory(Ref<UIPanel> panel) {
  uiTabManu->ShowPanel(panel);
  buttons->ClickedButton(inventoryButton);
}
