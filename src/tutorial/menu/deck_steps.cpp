/*
 * Walks the player through putting a levelled dragon into the deck. The first step waits until its
 * node is completed and opens the tab, the second chooses a card and keeps it in selectedCard, the
 * third reads that field to find the button, and the last asks for a slot. The second step must
 * therefore run before the third.
 */
#include "tutorial/menu/deck_steps.h"

#include "campaign/model/campaign_node.h"
#include "collection/ui/ui_unit_item.h"
#include "collection/ui/ui_units_selection_screen.h"
#include "collection/ui/unit_slot.h"
#include "collection/units_inventory.h"
#include "core/ui/tabs.h"
#include "core/ui/ui_panel.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"

REGISTER(TutorialStep_1_AddNewDragon, MenuStep) { FIELDS(node, tabMenu, panel, tabButtons, tabButton); }
REGISTER(TutorialStep_2ChangeCard, CardStep) { FIELDS(tabMenu, panel, tabButtons, tabButton, stepsToSkip); }
REGISTER(TutorialStep_3SelectCard, MaskedStep) { FIELDS(selectCardStepRef); }
REGISTER(TutorialStep_4SelectSlot, CardStep) {}

namespace {
constexpr char kInvitation[] = "Let's add the new dragon to your team";

// An empty place in the deck counts as not levelled, and so does a card of level 0.
bool IsLevelled(const std::shared_ptr<Card>& card) { return card && card->SavedData->level > 0; }
}  // namespace

TutorialStep_1_AddNewDragon::TutorialStep_1_AddNewDragon() : MenuStep(kInvitation) {}

bool TutorialStep_1_AddNewDragon::CanStart() { return Enabled() && node->SaveData->completed; }

void TutorialStep_1_AddNewDragon::Lead() {
  ShowNotice([this] {
    OpenTab();
    Finish();
  });
}

TutorialStep_2ChangeCard::TutorialStep_2ChangeCard() : CardStep(kInvitation) {}

void TutorialStep_2ChangeCard::Lead() {
  LockBackKey();
  // The steps it passes over are the ones it would release, so it releases none.
  if (std::ranges::any_of(selectionScreen->unitsInventory->selectedCards, IsLevelled)) {
    cardInDeck = true;
    SkipAll(stepsToSkip);
    Complete();
    return LetTapsThrough();
  }
  OpenTab();
  // Only a levelled Uncommon dragon will do. If there is none, selectedCard stays null, and
  // GuideToCard() gives up without a message being shown.
  selectedCard = FirstCard([](const UIUnitItem& card) {
    return IsLevelled(card.cardData) && card.data->category == UnitCategory::Uncommon;
  });
  if (GuideToCard(selectedCard, [this] { Finish(); })) ShowMessage();
}

void TutorialStep_3SelectCard::Lead() {
  const Ref<UIUnitItem> card = selectCardStepRef->selectedCard;
  AskForTap(card ? card->selectButton : nullptr);
}

void TutorialStep_4SelectSlot::Lead() {
  const Ref<UnitSlot> slot = CollectionExtensions::Random(selectionScreen->deckSlots);
  AskForTap(slot->btn, slot->object);
}
