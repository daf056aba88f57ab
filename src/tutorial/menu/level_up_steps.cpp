/*
 * Leads the player through training a dragon, from a notice over the battle's result to a card,
 * its info button, the training menu and back towards the campaign. Each step's Lead runs once the
 * menu is blocked and frames a button or shows a notice; the tap then hands over to the next step.
 * The card picked in selectedCard is read by the experience step through selectCardStepRef, so the
 * picking has to come first.
 */
#include "tutorial/menu/level_up_steps.h"

#include "battle/match/base_match_manager.h"
#include "collection/detail/ui_unit_info.h"
#include "collection/training/ui_unit_item_minimal.h"
#include "collection/training/ui_unit_sacrifice_menu.h"
#include "collection/ui/ui_unit_item.h"
#include "collection/ui/ui_units_selection_screen.h"
#include "collection/units_inventory.h"
#include "core/ui/tabs.h"
#include "core/ui/ui_panel.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"

REGISTER(TutorialStep_1_LevelUp_GoToInventory, MenuStep) {}
REGISTER(TutorialStep_2_LevelUp_SelectCard, CardStep) {
  FIELDS(unitsInventory, tabMenu, panel, tabButtons, tabButton, campaignNodesPanel, stepsToSkip);
}
REGISTER(TutorialStep_3_LevelUp_Experience, MaskedStep) { FIELDS(selectCardStepRef); }
REGISTER(TutorialStep_4_LevelUp_Upgrade, MaskedStep) { FIELDS(upgradeBtn); }
REGISTER(TutorialStep_4_LevelUp_SacrificePanel, MaskedStep) {
  FIELDS(sacrificeMenu, sacrificeBtn, closeBtn, selectCards);
}
REGISTER(TutorialStep_5_LevelUp_UpgradeContinue, MaskedStep) { FIELDS(continueButton, panel, uiUnitInfo); }
REGISTER(TutorialStep_6_LevelUp_GoToCampaign, MaskedStep) { FIELDS(campaignButton, unitInfo); }

namespace {
// Leaves the battle's result in view for a moment before the notice darkens it.
constexpr float kResultSeconds = 1.2f;
// For a list to be filled and laid out.
constexpr float kSettleSeconds = 0.1f;
}  // namespace

bool TutorialStep_1_LevelUp_GoToInventory::CanStart() { return Enabled() && BaseMatchManager::Instance->matchEnded; }

void TutorialStep_1_LevelUp_GoToInventory::Lead() {
  // Taps are blocked already during this wait. MoveOn is enough at the end, since ShowNotice has
  // taken its message down by itself and no mask was put up.
  CallAfter(kResultSeconds, [this] { ShowNotice([this] { MoveOn(); }); });
}

void TutorialStep_2_LevelUp_SelectCard::Lead() { CallAfter(kSettleSeconds, &TutorialStep_2_LevelUp_SelectCard::Next); }

void TutorialStep_2_LevelUp_SelectCard::Next() {
  LockBackKey();
  // This reads the inventory and not the cards on screen, so it can be asked before the tab opens.
  if (HasLevelledUncommon()) {
    SkipAll(stepsToSkip);
    return Finish();
  }
  OpenTab();
  campaignNodesPanel->SetActive(false);
  // Any Uncommon still at level 0 will do, not just the one last won, as long as it is not among
  // the selected units.
  selectedCard = CollectionExtensions::Random(Cards([this](const UIUnitItem& card) {
    return card.data->category == UnitCategory::Uncommon && card.cardData->SavedData->level == 0 &&
           !Contains(selectionScreen->unitsInventory->selectedUnits, card.data);
  }));
  CallAfter(kSettleSeconds, [this] {
    if (GuideToCard(selectedCard, [this] { Finish(); })) ShowMessage();
  });
}

bool TutorialStep_2_LevelUp_SelectCard::HasLevelledUncommon() const {
  return std::ranges::any_of(*unitsInventory->inventory, [this](const std::shared_ptr<Card>& card) {
    return unitsInventory->TypeOf(*card)->category == UnitCategory::Uncommon && card->SavedData->level > 0;
  });
}

void TutorialStep_3_LevelUp_Experience::Lead() {
  // No card was picked if the step before did not get that far. The null button then makes
  // AskForTap give up instead of waiting for a tap that cannot come.
  const Ref<UIUnitItem> card = selectCardStepRef->selectedCard;
  AskForTap(card ? card->infoButton : nullptr);
}

void TutorialStep_4_LevelUp_SacrificePanel::Lead() {
  if (!sacrificeMenu->object->IsActive()) return GiveUp("the training menu did not open");
  // This event drives the loop: a pick calls CheckSelected, which calls NextCard for another
  // trainer or Next when there are enough.
  sacrificeMenu->OnCardSelected.Add(this, &TutorialStep_4_LevelUp_SacrificePanel::CheckSelected);
  sacrificeMenu->SetBypassWarning(true);
  ShowNotice([this] { CallAfter(kSettleSeconds, &TutorialStep_4_LevelUp_SacrificePanel::NextCard); });
}

void TutorialStep_4_LevelUp_SacrificePanel::NextCard() {
  // The menu takes no more trainers once those picked reach the dragon's level cap.
  if (sacrificeMenu->maxLevelReached) return Next();
  Ref<UIUnitItemMinimal> trainer;
  // The loop does not stop at a match, so the last spare Common in the list is the one pointed at.
  for (const Ref<UIUnitItemMinimal>& tile : sacrificeMenu->unitsInstantiated) {
    if (!tile->isSelected && !tile->isInADeck && tile->unitData->category == UnitCategory::Common) trainer = tile;
  }
  if (!trainer) {
    // Without this, a later pick by the player would call back into a step that has given up.
    sacrificeMenu->OnCardSelected.RemoveAll(this);
    return GiveUp("no trainer is left");
  }
  // There is no reaction here because OnCardSelected carries the lesson on. The whole tile is
  // framed, though the tap goes to the button inside it.
  Guide(trainer->object->GetComponentInChildren<Button>(), nullptr, trainer->object);
}

void TutorialStep_4_LevelUp_SacrificePanel::CheckSelected() {
  // With selectCards at 2, the first pick counts 1 and asks for another card; the second counts 2
  // and moves on to the training button.
  if (Count(sacrificeMenu->selectedCards) >= selectCards) return Next();
  CallAfter(kSettleSeconds, &TutorialStep_4_LevelUp_SacrificePanel::NextCard);
}

void TutorialStep_4_LevelUp_SacrificePanel::Next() {
  sacrificeMenu->OnCardSelected.RemoveAll(this);
  Guide(sacrificeBtn, [this] { ReactToClick(); });
}

void TutorialStep_4_LevelUp_SacrificePanel::ReactToClick() {
  // The real button has been clicked before this runs, so the menu's state below already shows
  // whether the training went through.
  closeBtn->SetActive(true);
  // A training that is accepted closes its menu.
  if (sacrificeMenu->object->IsActive()) return GiveUp("the training was refused");
  Finish();
}

bool TutorialStep_5_LevelUp_UpgradeContinue::CanStart() { return showStep && continueButton->object->ActiveSelf(); }

Routine TutorialStep_5_LevelUp_UpgradeContinue::WaitForButton() {
  // Guide gives up at once on an inactive button, so the panel has to be up first.
  co_await Until([this] { return panel->IsActive(); });
  // The order is raised only if the button was framed, as only its tap, in ReactToClick, lowers it
  // again.
  if (Guide(continueButton, [this] { ReactToClick(); })) SetOverlayOrder(kRaisedOverlayOrder);
}

void TutorialStep_5_LevelUp_UpgradeContinue::ReactToClick() {
  SilenceBackKey();
  SetOverlayOrder(kOverlayOrder);
  uiUnitInfo->HideInfo();
  Finish();
}

void TutorialStep_6_LevelUp_GoToCampaign::Lead() {
  // GiveUp can jump straight to this step, so it closes the popup itself and does not rely on the
  // step before.
  unitInfo->HideInfo();
  FrameButton(campaignButton, [this] { Finish(); });
}
