/*
 * Takes the player from a congratulation to the dragon's card, through its upgrade, and back home
 * to the Play button. The first step decides whether the lesson is needed and can skip the steps
 * listed for it. The next one waits for the ladder to be closed before it changes tab, and the
 * card steps find their dragon by name. Steps end either through FinishAtOnce in a click callback
 * or through MoveOn after a tab has been opened.
 */
#include "tutorial/menu/upgrade_steps.h"

#include "campaign/ladder/trophy_pregression_system.h"
#include "collection/ui/ui_unit_item.h"
#include "collection/units_inventory.h"
#include "core/ui/tabs.h"
#include "core/ui/ui_panel.h"
#include "engine/engine.h"

REGISTER(UpgradeMessageStep, MenuStep) { FIELDS(messagePosYPos); }
REGISTER(Tutorial_Step30_Congratulations, UpgradeMessageStep) {
  FIELDS(trophyPregression, trainingCampButton, unitsInventory, selectedUnit, stepsToSkip);
}
REGISTER(Tutorial_Step31_Upgrade, UpgradeMessageStep) {
  FIELDS(buttons, inventoryPanel, uiTabMenu, btn, progressionSystem);
}
REGISTER(NamedCardStep, CardStep) { FIELDS(cardToSelect); }
REGISTER(Tutorial_Step31_0_ClickOnCard, NamedCardStep) {}
REGISTER(Tutorial_Step31_1_ClickOnUpgrade, NamedCardStep) {}
REGISTER(Tutorial_Step31_2_UpgradeCard, MaskedStep) { FIELDS(upgradeButton); }
REGISTER(Tutorial_Step31_3_BackToHome, MenuStep) { FIELDS(buttons, homePanel, uiTabMenu, btn, upgradePanelParent); }
REGISTER(Tutorial_Step31_4_HighlightPlay, MenuStep) {
  FIELDS(playButton, cancelButton, trainingCampButton, mask, maskPanel, btn);
}

// The step holds back while the ladder is open.
bool Tutorial_Step30_Congratulations::CanStart() { return Enabled() && !trophyPregression->isOpen; }

void Tutorial_Step30_Congratulations::Lead() {
  trainingCampButton->SetActive(false);
  const UnitItemData* dragon = unitsInventory->FindType(selectedUnit);
  // A missing dragon is treated like one at level 0: the message appears, and the step completes
  // through its callback. From level 1 on, the step completes without a message and the rest of
  // the lesson is skipped.
  if (!dragon || dragon->SavedData->level == 0) return ShowMessage([this] { ReactToClick(); });
  ReactToClick();
  SkipAll(stepsToSkip);
}

// The box stays, for the next step to fill.
void Tutorial_Step30_Congratulations::ReactToClick() {
  // Completion is immediate, but the release waits for kHandOver.
  Complete();
  CallAfter(kHandOver, [this] { Release(); });
}

void Tutorial_Step31_Upgrade::Lead() {
  ShowMessage([this] { StartRoutine(WaitForLadder()); });
}

Routine Tutorial_Step31_Upgrade::WaitForLadder() {
  // With the ladder closed already, the routine goes straight on to the tab. Otherwise it shows
  // the message again, this time without a callback, so that a tap can't start a second routine.
  if (progressionSystem->isOpen) {
    // The player has to be able to close it.
    ShowMessage();
    BlockTaps(false);
    co_await Until([this] { return !progressionSystem->isOpen; });
  }
  HideMessage();
  TabOpening{uiTabMenu, inventoryPanel, buttons, btn}.OpenTab();
  MoveOn();
}

Ref<UIUnitItem> NamedCardStep::NamedCard() const {
  // The result is empty when no card bears the name, so a caller has to test it before reading a
  // member, as the Info button step does.
  return FirstCard([this](const UIUnitItem& card) { return card.data->name == cardToSelect; });
}

void Tutorial_Step31_0_ClickOnCard::Lead() {
  GuideToCard(NamedCard(), [this] { FinishAtOnce(); });
}

void Tutorial_Step31_1_ClickOnUpgrade::Lead() {
  const Ref<UIUnitItem> card = NamedCard();
  Guide(card ? card->infoButton : nullptr, [this] { FinishAtOnce(); });
}

void Tutorial_Step31_2_UpgradeCard::Lead() {
  Guide(upgradeButton, [this] { FinishAtOnce(); });
}

void Tutorial_Step31_3_BackToHome::Lead() {
  BlockTaps(false);
  // The buttons are gathered once, as the step begins, so the panel must have its buttons by then.
  AwaitClick(upgradePanelParent->GetComponentsInChildren<Button>(true), [this] {
    TabOpening{uiTabMenu, homePanel, buttons, btn}.OpenTab();
    MoveOn();
  });
}

void Tutorial_Step31_4_HighlightPlay::Lead() {
  trainingCampButton->SetActive(false);
  cancelButton->SetActive(false);
  Guide(playButton, [this] { FinishAtOnce(); });
}
