/*
 * Leads the player from the menu to a finished rank-up by way of one card. The first two steps
 * search the inventory separately for a card at its level limit, since each keeps its own result,
 * and the second passes its card on to the third. The later steps don't need the card and simply
 * follow the buttons of the rank-up menu and its result. Steps that raise the overlay above a
 * panel put its order back before they finish.
 */
#include "tutorial/menu/rank_up_steps.h"

#include "collection/cards_upgrade_config.h"
#include "collection/ui/ui_unit_item.h"
#include "collection/ui/ui_units_selection_screen.h"
#include "collection/units_inventory.h"
#include "core/ui/tabs.h"
#include "core/ui/ui_panel.h"
#include "engine/engine.h"
#include "tutorial/tutorial_overlay.h"

REGISTER(MaxLevelStep, CardStep) { FIELDS(upgradeConfig); }
REGISTER(TutorialStep_1_RankUp_GoToInventory, MaxLevelStep) { FIELDS(tabMenu, panel, tabButtons, tabButton); }
REGISTER(TutorialStep_2_RankUp_SelectCard, MaxLevelStep) {}
REGISTER(TutorialStep_3_RankUp_InfoClick, CardStep) {}
REGISTER(TutorialStep_4_RankUp_RankUpClick, MaskedStep) { FIELDS(rankUpButton); }
REGISTER(TutorialStep_5_RankUp_RankUpPanel, MaskedStep) { FIELDS(rankUpButton, panel); }
REGISTER(TutorialStep_6_RankUp_Complete, MaskedStep) { FIELDS(continueBtn, panel); }
REGISTER(TutorialStep_7_RankUp_GoToCampaign, TutorialStep_6_LevelUp_GoToCampaign) {}

namespace {
constexpr int kGiftOfEachMaterial = 5;
}

void MaxLevelStep::CheckMaxLevelCard() {
  // The flag is set before the search, so a search that finds nothing isn't repeated either, and
  // maxLevelCard then stays null for this step.
  if (std::exchange(cardsChecked, true)) return;
  const CardList& cards = *selectionScreen->unitsInventory->inventory;
  const auto found = std::ranges::find_if(cards, [this](const std::shared_ptr<Card>& card) {
    // The saved level of a matching card is one below the limit of its rank: with a limit of 10,
    // level 9 matches, while 8 and 10 don't.
    return upgradeConfig->RankRow(card->SavedData->rank).levelLimit == card->SavedData->level + 1;
  });
  if (found != cards.end()) maxLevelCard = *found;
}

bool TutorialStep_1_RankUp_GoToInventory::CanStart() {
  CheckMaxLevelCard();
  return Enabled() && maxLevelCard;
}

void TutorialStep_1_RankUp_GoToInventory::Lead() {
  CallAfter(kHandOver, [this] { ShowMessage([this] { ReactToClick(); }); });
}

void TutorialStep_1_RankUp_GoToInventory::ReactToClick() {
  // Adds to what the player has, so a counter at 3 becomes 8. This comes before OpenTab, so the
  // materials are already there when the tab opens.
  for (int& counter : *selectionScreen->unitsInventory->materials) counter += kGiftOfEachMaterial;
  OpenTab();
  Finish();
}

bool TutorialStep_2_RankUp_SelectCard::CanStart() {
  // Lead compares cards against maxLevelCard, so the search has to come first.
  CheckMaxLevelCard();
  return showStep;
}

void TutorialStep_2_RankUp_SelectCard::Lead() {
  const Ref<UIUnitItem> card = FirstCard([this](const UIUnitItem& item) { return item.cardData == maxLevelCard; });
  if (GuideToCard(card, [this] { ReactToClick(); })) ShowMessage();
}

void TutorialStep_2_RankUp_SelectCard::ReactToClick() {
  // The third step does no search of its own, so it must be given the card before Finish lets the
  // lesson go on. This relies on nextStep being that step.
  nextStep.As<TutorialStep_3_RankUp_InfoClick>()->maxLevelCard = maxLevelCard;
  ftue_Message = nullptr;
  Finish();
}

void TutorialStep_3_RankUp_InfoClick::Lead() {
  ftue_Message = Overlay().messageCanvas;
  const Ref<UIUnitItem> card = FirstCard([this](const UIUnitItem& item) { return item.cardData == maxLevelCard; });
  AskForTap(card ? card->infoButton : nullptr);
}

void TutorialStep_4_RankUp_RankUpClick::Lead() {
  if (AskForTap(rankUpButton)) ShowMessage();
}

void TutorialStep_5_RankUp_RankUpPanel::Lead() {
  RebuildLayout(panel);
  // Guide gets no callback here because AwaitClick below handles the tap. If Guide fails, the
  // overlay keeps its order and no click is awaited.
  if (!Guide(rankUpButton, nullptr)) return;
  SetOverlayOrder(kRaisedOverlayOrder);
  AwaitClick({rankUpButton}, [this] {
    SetOverlayOrder(kOverlayOrder);
    Finish();
  });
}

void TutorialStep_6_RankUp_Complete::Lead() {
  RebuildLayout(panel);
  const auto reactToClick = [this] {
    SetOverlayOrder(kOverlayOrder);
    Finish();
  };
  // The order is raised only once Guide has succeeded, as the click that lowers it again would
  // otherwise never be awaited.
  if (Guide(continueBtn, reactToClick)) SetOverlayOrder(kRaisedOverlayOrder);
}
