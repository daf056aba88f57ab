/*
 * Turns presses of menu buttons into analytics events. Each handler defined here raises one event
 * through EventManager and keeps no state of its own. Some carry only the press; others read the
 * match id, the wallets or the ladder at that moment, so the pointers they use must be set before
 * the button can be pressed.
 */
#include "analytics/ui_analytics_events.h"

#include "analytics/row_items.h"
#include "board/runtime_match_data.h"
#include "campaign/ladder/ladder.h"
#include "collection/cards_upgrade_config.h"
#include "collection/units_inventory.h"
#include "core/analytics/menu_analytics_events.h"
#include "core/profile/profile.h"
#include "core/ui/popup_events.h"
#include "engine/engine.h"

REGISTER(UIAnalyticsEvents) {
  FIELDS(inventory, cardsUpgradeConfig, ladder, profile, runtimeMatchData);
  METHODS(HomeClick, StoreClick, InventoryClick, PVPClick, CampaignClick, LeaderboardClick, HomescreenPlay,
          AddCoinsClick, ProgressionMapClick, PrivacyPolicyAcceptClick, TrainingCampClick, CardUpgradePupup,
          BoosterSelectionPupup);
}
REGISTER(TESTING) {}

void UIAnalyticsEvents::HomeClick() { EventManager::Raise(HOME_CLICK()); }
void UIAnalyticsEvents::StoreClick() { EventManager::Raise(STORE_CLICK()); }
void UIAnalyticsEvents::PVPClick() { EventManager::Raise(PVP_CLICK()); }
void UIAnalyticsEvents::CampaignClick() { EventManager::Raise(CAMPAIGN_CLICK()); }
void UIAnalyticsEvents::LeaderboardClick() { EventManager::Raise(LEADERBOARD_CLICK()); }
// GameManager::StartQuickGame sends the same matchID field with PVP_MATCH_MAKING_START, so the two
// events can be joined while the id stays unchanged.
void UIAnalyticsEvents::HomescreenPlay() { EventManager::Raise(PVP_PLAY(runtimeMatchData->matchID)); }
void UIAnalyticsEvents::PrivacyPolicyAcceptClick() { EventManager::Raise(PRIVACY_POLICY_ACCEPT()); }
void UIAnalyticsEvents::TrainingCampClick(bool accept) { EventManager::Raise(TRAINING_CAMP_CLICK(accept)); }

void UIAnalyticsEvents::AddCoinsClick() {
  EventManager::Raise(ADD_COINS_CLICK("Home", profile->Currencies().GetInt(CurrenciesDataFields::Coins)));
}

void UIAnalyticsEvents::ProgressionMapClick() {
  const Wallet& online = profile->OnlineData();
  const int arena = online.GetInt(OnlineDataFields::Arena);
  // The stored arena counts from zero and the event counts from one: a stored 2 is reported as 3,
  // while the name is still looked up with 2.
  EventManager::Raise(
      PROGRESSION_MAP_CLICK(arena + 1, Zarvix::ArenaNameAt(*ladder, arena), online.GetInt(OnlineDataFields::Trophies)));
}

void UIAnalyticsEvents::CardUpgradePupup(const std::string& buttonName) {
  EventManager::Raise(PopUpButtonClickEvent(buttonName, "CardUpgradeFound"));
}

void UIAnalyticsEvents::BoosterSelectionPupup(const std::string& buttonName) {
  EventManager::Raise(PopUpButtonClickEvent(buttonName, "BoosterSelectionPopup"));
}
