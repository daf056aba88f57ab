/*
 * Decides what a press of the play button leads to. PlayMatch considers the booster offer first
 * and the upgrade hint second, and goes to Play when there is nothing to suggest or the hint was
 * dismissed for this session. Play is what begins the search, by raising an event.
 */
#include "battle/matchmaking/ui_buttons_events.h"

#include "battle/matchmaking/matchmaking_base.h"
#include "board/boosters/booster_inventory.h"
#include "board/runtime_match_data.h"
#include "collection/cards_upgrade_config.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "core/ui/popup_events.h"
#include "core/ui/prematch_popup_manager.h"
#include "core/ui/tabs.h"
#include "engine/engine.h"

REGISTER(UIButtonsEvents) {
  FIELDS(runtimeMatchData, unitsInventory, boosterInventory, profile, cardsUpgradeConfig, uiTabMenu, cardUpgradePopup,
         buyBoosterPopup);
  METHODS(PlayMatch, Play, ShowPanel, IncreaseIgnoreTimes);
}

namespace {
constexpr char kIgnoredKey[] = "PopupIgnoredTimes";

// Without a manager or a record for the hint this is false, so the hint is still offered.
bool WasDismissed(std::string_view hintId) {
  const Ref<PrematchPopupManager> hints = PrematchPopupManager::Instance;
  const PrematchPopupManager::PopupData* hint = hints ? hints->GetPopup(hintId) : nullptr;
  return hint && hint->dontShowThisSession;
}
}  // namespace

void UIButtonsEvents::OnStart() { ignoredTimes = Prefs::GetInt(kIgnoredKey); }

void UIButtonsEvents::PlayMatch() {
  if (ShouldOfferBooster()) {
    // A dismissed booster hint goes straight to the search; the upgrade hint is not tried in its
    // place.
    if (WasDismissed("BoosterSelectionPopup")) return Play();
    buyBoosterPopup->SetActive(true);
    return Popups::Show("SelectBoosterPopup");
  }
  if (!CanUpgradeADragon() || WasDismissed("CardUpgradePopup")) return Play();
  cardUpgradePopup->SetActive(true);
  Popups::Show("CardUpgradeFound");
}

bool UIButtonsEvents::ShouldOfferBooster() const {
  // Having no named booster selected is reason enough, whatever the player owns or can pay.
  if (boosterInventory->PlayerSelectedBooster()->name.empty()) return true;
  const bool ownsOne = std::ranges::any_of(boosterInventory->items,
                                           [](const BoosterItemData* item) { return item->SavedData->quantity > 0; });
  return !ownsOne && profile->Currencies().Get(CurrenciesDataFields::Coins) > boosterInventory->items.at(0)->price;
}

// Judged on each type's own record, not on the card in the deck.
bool UIButtonsEvents::CanUpgradeADragon() const {
  return std::ranges::any_of(unitsInventory->selectedUnits, [this](const UnitItemData* type) {
    // A deck slot may hold null, which counts as nothing to upgrade.
    if (!type) return false;
    const CardRankData& costs = cardsUpgradeConfig->RarityRow(type->category);
    const UnitSaveData& progress = *type->SavedData;
    // The gold cost is looked up only for a level that has passed the XP test.
    return costs.HasXpToLeave(progress.level, progress.quantity) &&
           profile->Currencies().Get(CurrenciesDataFields::Coins) >= costs.goldRequired.at(progress.level);
  });
}

void UIButtonsEvents::Play() {
  // The id comes before the event, because the search screen reports it when the search is
  // cancelled or completed.
  runtimeMatchData->matchID = NewGuid();
  EventManager::Raise(SearchForOpponent_Event(true));
}

void UIButtonsEvents::ShowPanel(Ref<UIPanel> panel) { uiTabMenu->ShowPanel(panel); }

void UIButtonsEvents::IncreaseIgnoreTimes() {
  // Added as a double, so the sum itself cannot overflow an int.
  ignoredTimes = ToInt(ignoredTimes + 1.0);
  Prefs::SetInt(kIgnoredKey, ignoredTimes);
}
