#pragma once

#include "analytics/consent_queue.h"
#include "analytics/row_items.h"
#include "analytics/vendors/vendor_sdks.h"
#include "battle/match/pvp_analytics_events.h"
#include "campaign/campaign_analytics_events.h"
#include "campaign/store/store_analytics_events.h"
#include "collection/collection_analytics_events.h"
#include "core/analytics/event_name.h"
#include "core/analytics/menu_analytics_events.h"
#include "core/ui/popup_events.h"
#include "engine/scene/component.h"
#include "tutorial/survey_events.h"
#include "tutorial/tutorial_events.h"

class MatchConfig;
class ProfileData;
class RuntimeMatchData;
class UnitsInventory;

namespace Zarvix {
enum class EventType;

// Turns every analytics event on the bus into a row of 23 texts, and hands that to the game's own
// server and the two outside services. It changes nothing in the game, and never throws at whoever
// raised the event. The servers read rows by position, stray blanks included: see handlers/.
class AnalyticsHandler : public Component, public IAnalyticsLog {
 public:
  enum class Server { ZARVO = 0, FIREBASE = 1 };

  static inline Ref<AnalyticsHandler> Instance;

  ProfileData* profileData = nullptr;
  RuntimeMatchData* runtimeMatchData = nullptr;
  BoosterInventory* boosterInventory = nullptr;
  UnitsInventory* unitsInventory = nullptr;
  ProgressionSystem* ladder = nullptr;
  MatchConfig* matchConfig = nullptr;

  // An older, shorter row that nothing fills any more.
  Texts parameters = Texts(20);
  // The latest row, and the latest that reached the vendor's analytics, with and without its name.
  Texts eventParams;
  OrderedMap<std::string, std::string> eventParamsDict;
  EventAttributes dict;

  // The row is the name and the items, with the player's state and the device added.
  void LogEvent(EventName eventName, const Texts& items) override;
  void MatchMakingCancel();

  static void PrintDebug(EventName eventName, const Texts& row);
  static void SetCommonParameters(Texts& row, EventType eventType);
  static bool IsZarvoAnalyticsActive() { return true; }
  static bool IsFirebaseAnalyticsActive();

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override { untilConsent.Release(); }
  void OnPause(bool paused) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  using UnitLevels = OrderedMap<Unit*, int>;

  void Guarded(const std::function<void()>& body);
  template <class Event>
  void Listen(void (AnalyticsHandler::*handler)(const Event&));
  void GameLaunch();
  Texts MakeRow(EventName eventName, const Texts& items);
  void SendEvent(const Texts& row);
  void SendVendorEvent(const Texts& row);
  void SendSingularEvents(const Texts& row);

  // Each of these is the one before it and a little more: the tutorial text, then the match.
  void LogItems(EventName eventName, const Items& items) { LogEvent(eventName, Spread(items)); }
  void LogWithTutorial(EventName eventName, Items items);
  void LogPvp(EventName eventName, const std::string& matchID, Items items);
  void LogCampaign(EventName eventName, const std::string& matchID, Items items);
  // Rows that several events share.
  void LogClick(EventName eventName, Items items = {});
  void LogBooster(EventName eventName, const BoosterReport& report, Items items);
  void LogCardTap(EventName eventName, const UnitCardReport& report);
  void LogLadderReward(EventName eventName, int trophiesGained, Items items);
  template <class Event>
  void LogAtNode(EventName eventName, const Event& event, Items items = {});

  bool IsFirstTime() const;
  int Arena() const;
  std::string ArenaName() const { return ArenaNameAt(*ladder, Arena()); }
  std::string FlowsText(const std::string& flows) const;
  std::string GetMaterials() const;
  std::string RarityOf(const std::shared_ptr<Card>& card) const;
  std::string CardIdentity(const std::shared_ptr<Card>& card) const;
  Texts StartUnitTexts(const CardList& cards) const;
  Texts EndUnitTexts(const UnitLevels& towerLevels, const UnitLevels& cardLevels, const CardList& cards) const;

  // Launch, menus and the search for an opponent.
  void OnGamelaunch(const GAMELAUNCH& event);
  void ShowSpalshScreen(const SPLASH_SCREEN& event);
  void PrivacyPolicyAccept(const PRIVACY_POLICY_ACCEPT& event);
  void OnFirstLaunch(const FIRST_LAUNCH& event);
  void OnDeviceDetails(const DEVICE_DETAILS& event);
  void OnHomeScreen(const HOME_SCREEN_LAUNCH& event);
  void OnClickHome(const HOME_CLICK& event);
  void OnClickSTORE(const STORE_CLICK& event);
  void OnClickInventry(const INVENTORY_CLICK& event);
  void OnPVPClick(const PVP_CLICK& event);
  void OnCampaignClick(const CAMPAIGN_CLICK& event);
  void OnLeaderboardClick(const LEADERBOARD_CLICK& event);
  void OnCampaignChapterSelect(const CMP_CHAPTER_SELECT& event);
  void OnCampaignNodeSelect(const CMP_NODE_SELECT& event);
  void OnClickPVP_PLAY(const PVP_PLAY& event);
  void OnMatchMakeStart(const PVP_MATCH_MAKING_START& event);
  void OnMatchMakeCancel(const PVP_MATCH_MAKING_CANCEL& event);
  void OnMatchMakeingComplete(const PVP_MATCHMAKING_COMPLETE& event);

  // PvP matches.
  void OnMatchStart(const PVP_MATCH_START& event);
  void OnMatchCompleted(const PVP_MATCH_COMPLETED& event);
  void OnUNIT_MERGE(const PVP_UNIT_MERGE& event);
  void OnUNIT_DESTROY(const PVP_UNIT_DESTROY& event);
  void OnUNIT_UPGRADE(const PVP_UNIT_UPGRADE& event);
  void OnPVP_AA_ACTIVE(const PVP_AA_ACTIVE& event);
  void OnPVP_AA_USE(const PVP_AA_USE& event);
  void OnMATCH_STATS(const PVP_MATCH_STATS& event);
  void OnBoosterActive(const PVP_BOOSTER_ACTIVE& event);
  void OnBOOSTER_USE(const PVP_BOOSTER_USE& event);
  void OnBOOSTER_UNIT_SWAP(const PVP_BOOSTER_UNIT_SWAP& event);
  void OnBOOSTER_WALLET(const PVP_BOOSTER_WALLET& event);
  void OnPVP_UNLOCK(const PVP_UNLOCK& event);

  // Campaign matches.
  void OnCMP_MATCH_START(const CMP_MATCH_START& event);
  void OnCMP_MATCH_COMPLETE(const CMP_MATCH_COMPLETE& event);
  void OnCMP_UNIT_MERGE(const CMP_UNIT_MERGE& event);
  void OnCMP_UNIT_DESTROY(const CMP_UNIT_DESTROY& event);
  void OnCMP_UNIT_UPGRADE(const CMP_UNIT_UPGRADE& event);
  void OnCMP_AA_ACTIVE(const CMP_AA_ACTIVE& event);
  void OnCMP_AA_USE(const CMP_AA_USE& event);
  void OnCMP_BOOSTER_ACTIVE(const CMP_BOOSTER_ACTIVE& event);
  void OnCMP_BOOSTER_USE(const CMP_BOOSTER_USE& event);
  void OnCMP_BOOSTER_UNIT_SWAP(const CMP_BOOSTER_UNIT_SWAP& event);
  void OnCMP_BOOSTER_WALLET(const CMP_BOOSTER_WALLET& event);
  void OnCMP_MATCH_REWARD(const CMP_MATCH_REWARD& event);

  // The collection and boosters.
  void OnUNIT_CARD_INFO_CLICK(const UNIT_CARD_INFO_CLICK& event);
  void OnUNIT_CARD_SELECT(const UNIT_CARD_SELECT& event);
  void OnUNIT_CARD_SWAP(const UNIT_CARD_SWAP& event);
  void OnBOOSTER_CARD_SELECT(const BOOSTER_CARD_SELECT& event);
  void OnBOOSTER_BUY(const BOOSTER_BUY& event);
  void OnBOOSTER_UNLOCK(const BOOSTER_UNLOCK& event);
  void OnUNIT_LEVEL_UP(const UNIT_LEVEL_UP& event);
  void OnUNIT_RANK_UP(const UNIT_RANK_UP& event);

  // The store and the ladder.
  void DailyReward(const STORE_DAILY_REWARD& event);
  void StoreChestPurchase(const STORE_CHEST_PURCHASE& event);
  void StoreChestCollectItem(const STORE_CHEST_COLLECT_ITEM& event);
  void ProgressionReward(const PROGRESSION_REWARD& event);
  void ChestReward(const CHEST_REWARD& event);
  void AddCoinClick(const ADD_COINS_CLICK& event);
  void OnPregressionMapClick(const PROGRESSION_MAP_CLICK& event);

  // Popups, settings, the tutorial and the survey.
  void OnPopUpshow(const DisplayPopupEvent& event);
  void OnPopUpButtonClick(const PopUpButtonClickEvent& event);
  void FTUEStepeComplete(const TutorialStepCompleteEvent& event);
  void FtueSkip(const FTUE_SKIP& event);
  void SurveyStartPopupResult(const ::SurveyStartPopupResult& event);
  void SurveyReward(const FEEDBACK_REWARD& event);
  void SettingMusic(const SETTINGS_MUSIC_TOGGLE& event);
  void SettingSound(const SETTINGS_SOUND_TOGGLE& event);
  void TrainingCampClick(const TRAINING_CAMP_CLICK& event);

  std::vector<Action> unsubscribers;
  ConsentQueue untilConsent;
};
}  // namespace Zarvix
