/*
 * Turns game events into rows of texts and passes them on to the analytics client and, through
 * `untilConsent`, to the vendors. OnEnable ties handlers to event types and OnDisable undoes it.
 * LogEvent has MakeRow lay out the items and fill in player, balances, materials and device, then
 * SendEvent hands over the finished row. Handlers and LogEvent both run inside Guarded, so an
 * exception it catches is reported without reaching the code that raised the event.
 */
#include "analytics/analytics_handler.h"

#include "analytics/client/zarvo_analytics.h"
#include "analytics/vendors/attribution.h"
#include "analytics/vendors/vendor_analytics.h"
#include "battle/match/match_config.h"
#include "board/boosters/booster_inventory.h"
#include "board/runtime_match_data.h"
#include "campaign/ladder/ladder.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "core/tutorial_data.h"
#include "engine/engine.h"
#include "service/requests/current_request.h"
#include "tutorial/tutorial_overlay.h"

REGISTER(Zarvix::AnalyticsHandler) {
  FIELDS(profileData, runtimeMatchData, boosterInventory, unitsInventory, ladder, matchConfig);
}

namespace Zarvix {
namespace {
// Slots 0 to 22. MakeRow brings every row to this length, and SendVendorEvent relies on it when it
// indexes up to the last slot.
constexpr int kSlotCount = 23;
// The name takes slot 0, so an item's slot is one more than its place.
constexpr int kPlayerSlot = 15;
constexpr int kFlowsSlot = kFlowsItem + 1;
constexpr int kMaterialsSlot = kMaterialsItem + 1;
constexpr int kDeviceSlot = 20;

bool IsTutorialStep(const std::string& name) {
  const int last = static_cast<int>(EventName::FTUE_PVP_2_COMPLETE);
  // Counts on the tutorial's steps being one unbroken run in EventName: a value inserted between
  // the two ends is taken for a step, and one placed outside is not.
  for (int step = static_cast<int>(EventName::FTUE_CMP_1_START); step <= last; ++step) {
    if (name == EnumName(static_cast<EventName>(step))) return true;
  }
  return false;
}
}  // namespace

void AnalyticsHandler::OnCreate() {
  Log::Info("AnalyticsHandler instanciated");
  Instance = this;
  Current = this;
  object->KeepAcrossScenes();
  GameLaunch();
}

void AnalyticsHandler::OnDestroy() {
  // Only its own pointer is cleared, since a handler created later may have replaced it.
  if (Current == this) Current = nullptr;
}

// A row is made inside a purchase, the end of a match or a page of the survey, which a fault of
// analytics must not cut short.
void AnalyticsHandler::Guarded(const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& fault) {
    Faults::Report(Describe(), fault);
  }
}

// Wraps a member handler in Guarded and subscribes it. The event type is deduced from the
// handler's parameter, so the handler must take exactly one event by const reference.
template <class Event>
void AnalyticsHandler::Listen(void (AnalyticsHandler::*handler)(const Event&)) {
  const ListenerId id = EventManager::AddListener<Event>(
      this, [this, handler](const Event& event) { Guarded([&] { (this->*handler)(event); }); });
  // The closure remembers the event type along with the id, so that OnDisable can undo listeners
  // of different types from one list.
  unsubscribers.push_back([id] { EventManager::RemoveListener<Event>(id); });
}

// A new handler needs a line here and none in OnDisable, because Listen also stores the removal.
void AnalyticsHandler::OnEnable() {
  Listen(&AnalyticsHandler::OnGamelaunch);
  Listen(&AnalyticsHandler::ShowSpalshScreen);
  Listen(&AnalyticsHandler::PrivacyPolicyAccept);
  Listen(&AnalyticsHandler::OnFirstLaunch);
  Listen(&AnalyticsHandler::OnDeviceDetails);
  Listen(&AnalyticsHandler::OnPopUpshow);
  Listen(&AnalyticsHandler::OnPopUpButtonClick);
  Listen(&AnalyticsHandler::FTUEStepeComplete);
  Listen(&AnalyticsHandler::FtueSkip);
  Listen(&AnalyticsHandler::OnHomeScreen);
  Listen(&AnalyticsHandler::OnClickHome);
  Listen(&AnalyticsHandler::OnClickSTORE);
  Listen(&AnalyticsHandler::OnClickInventry);
  Listen(&AnalyticsHandler::OnPVPClick);
  Listen(&AnalyticsHandler::OnCampaignClick);
  Listen(&AnalyticsHandler::OnLeaderboardClick);
  Listen(&AnalyticsHandler::OnCampaignChapterSelect);
  Listen(&AnalyticsHandler::OnCampaignNodeSelect);
  Listen(&AnalyticsHandler::OnClickPVP_PLAY);
  Listen(&AnalyticsHandler::OnMatchMakeStart);
  Listen(&AnalyticsHandler::OnMatchMakeCancel);
  Listen(&AnalyticsHandler::OnMatchMakeingComplete);
  Listen(&AnalyticsHandler::OnMatchStart);
  Listen(&AnalyticsHandler::OnMatchCompleted);
  Listen(&AnalyticsHandler::OnUNIT_MERGE);
  Listen(&AnalyticsHandler::OnUNIT_DESTROY);
  Listen(&AnalyticsHandler::OnUNIT_UPGRADE);
  Listen(&AnalyticsHandler::OnPVP_AA_ACTIVE);
  Listen(&AnalyticsHandler::OnPVP_AA_USE);
  Listen(&AnalyticsHandler::OnMATCH_STATS);
  Listen(&AnalyticsHandler::OnBoosterActive);
  Listen(&AnalyticsHandler::OnBOOSTER_USE);
  Listen(&AnalyticsHandler::OnBOOSTER_UNIT_SWAP);
  Listen(&AnalyticsHandler::OnBOOSTER_WALLET);
  Listen(&AnalyticsHandler::OnPVP_UNLOCK);
  Listen(&AnalyticsHandler::OnCMP_MATCH_START);
  Listen(&AnalyticsHandler::OnCMP_MATCH_COMPLETE);
  Listen(&AnalyticsHandler::OnCMP_UNIT_MERGE);
  Listen(&AnalyticsHandler::OnCMP_UNIT_DESTROY);
  Listen(&AnalyticsHandler::OnCMP_UNIT_UPGRADE);
  Listen(&AnalyticsHandler::OnCMP_AA_ACTIVE);
  Listen(&AnalyticsHandler::OnCMP_AA_USE);
  Listen(&AnalyticsHandler::OnCMP_BOOSTER_ACTIVE);
  Listen(&AnalyticsHandler::OnCMP_BOOSTER_USE);
  Listen(&AnalyticsHandler::OnCMP_BOOSTER_UNIT_SWAP);
  Listen(&AnalyticsHandler::OnCMP_BOOSTER_WALLET);
  Listen(&AnalyticsHandler::OnCMP_MATCH_REWARD);
  Listen(&AnalyticsHandler::OnUNIT_CARD_INFO_CLICK);
  Listen(&AnalyticsHandler::OnUNIT_CARD_SELECT);
  Listen(&AnalyticsHandler::OnUNIT_CARD_SWAP);
  Listen(&AnalyticsHandler::OnBOOSTER_CARD_SELECT);
  Listen(&AnalyticsHandler::OnBOOSTER_BUY);
  Listen(&AnalyticsHandler::OnBOOSTER_UNLOCK);
  Listen(&AnalyticsHandler::OnUNIT_LEVEL_UP);
  Listen(&AnalyticsHandler::OnUNIT_RANK_UP);
  Listen(&AnalyticsHandler::SurveyStartPopupResult);
  Listen(&AnalyticsHandler::SurveyReward);
  Listen(&AnalyticsHandler::SettingMusic);
  Listen(&AnalyticsHandler::SettingSound);
  Listen(&AnalyticsHandler::DailyReward);
  Listen(&AnalyticsHandler::StoreChestPurchase);
  Listen(&AnalyticsHandler::StoreChestCollectItem);
  Listen(&AnalyticsHandler::ProgressionReward);
  Listen(&AnalyticsHandler::ChestReward);
  Listen(&AnalyticsHandler::AddCoinClick);
  Listen(&AnalyticsHandler::TrainingCampClick);
  Listen(&AnalyticsHandler::OnPregressionMapClick);
}

void AnalyticsHandler::OnDisable() {
  // The exchange leaves the list empty, so the next OnEnable starts afresh and no id is removed
  // twice.
  for (const Action& unsubscribe : std::exchange(unsubscribers, {})) unsubscribe();
}

void AnalyticsHandler::LogEvent(EventName eventName, const Texts& items) {
  Guarded([&] { SendEvent(MakeRow(eventName, items)); });
}

Texts AnalyticsHandler::MakeRow(EventName eventName, const Texts& items) {
  Texts row = Spread({{0, eventName}, {1, items}});
  // Three items, for example, fill slots 1 to 3 and leave 4 to 22 empty. Padding here makes the
  // fixed slots below valid to index, and items past the last slot are cut off.
  row.resize(kSlotCount);
  const Wallet& online = profileData->OnlineData();
  // Filled in only when the event brought no text of its own; the materials below follow the same
  // rule.
  if (row[kPlayerSlot].empty()) {
    row[kPlayerSlot] = Piped(online.Get(OnlineDataFields::XP), online.Get(OnlineDataFields::Level), ArenaName());
  }
  // Rewritten for every row, as the balances are added even to an event that moved no currency.
  row[kFlowsSlot] = FlowsText(row[kFlowsSlot]);
  if (row[kMaterialsSlot].empty()) row[kMaterialsSlot] = GetMaterials();
  row[kDeviceSlot] = Device::Facts().uniqueId;
  eventParams = row;
  return row;
}

void AnalyticsHandler::LogWithTutorial(EventName eventName, Items items) {
  const Ref<TutorialCommonCanvas> overlay = TutorialCommonCanvas::Instance;
  const TutorialData* tutorial = runtimeMatchData->tutorialData.get();
  // Either source may be missing: without an overlay the flag is false, and without tutorial data
  // the step is 0.
  items.emplace_back(kTutorialItem,
                     Piped(overlay && overlay->tutorialEnabled, "Is_Forced_FTUE", tutorial ? tutorial->lastStep : 0));
  LogItems(eventName, items);
}

int AnalyticsHandler::Arena() const { return profileData->OnlineData().GetInt(OnlineDataFields::Arena); }

// Each of the four currencies: what the event did to it, then its balance.
std::string AnalyticsHandler::FlowsText(const std::string& flows) const {
  const Wallet& currencies = profileData->Currencies();
  // The order matters: the flows text names no currency, so its first piece belongs to coins, then
  // energy, trophies and dust.
  const std::array balances = {
      currencies.Get(CurrenciesDataFields::Coins), currencies.Get(CurrenciesDataFields::Energy),
      profileData->OnlineData().Get(OnlineDataFields::Trophies), currencies.Get(CurrenciesDataFields::Dust)};
  Texts pieces = Text::Split(flows, ',');
  // A text of "10,5" gives coins 10 and energy 5, and the two pieces added here become kNoFlow; a
  // fifth piece would be dropped.
  pieces.resize(balances.size());
  for (size_t i = 0; i < pieces.size(); ++i) pieces[i] = Piped(pieces[i].empty() ? kNoFlow : pieces[i], balances[i]);
  return Text::Join(pieces, "||");
}

// Before the save hands over its counters, the collection's own fifteen zeros stand in.
std::string AnalyticsHandler::GetMaterials() const {
  Texts counters;
  for (const int count : *unitsInventory->materials) counters.push_back(AsText(count));
  return Text::Join(counters, "|");
}

void AnalyticsHandler::SendEvent(const Texts& row) {
  // The client waits for consent by itself.
  ZarvoAnalytics::Instance()->LogEvent(row, nullptr);
  // Captures the row by value, because the closure may run after this call has returned.
  untilConsent.Run([this, row] {
    if (IsFirebaseAnalyticsActive()) SendVendorEvent(row);
    SendSingularEvents(row);
  });
}

void AnalyticsHandler::SendVendorEvent(const Texts& row) {
  dict.clear();
  eventParamsDict = {{"Event_Name", row[0]}};
  // Each slot goes under its own number, so slot 15 becomes param15; the name in slot 0 goes into
  // eventParamsDict alone.
  for (int slot = 1; slot < kSlotCount; ++slot) {
    const std::string key = fmt::format("param{}", slot);
    eventParamsDict[key] = row[slot];
    dict[key] = row[slot];
  }
  FireBaseAnalytics::Instance()->SendEvent(row[0], eventParamsDict);
}

void AnalyticsHandler::SendSingularEvents(const Texts& row) {
  const auto send = [this](const std::string& name) { ZsSingularManager::Instance()->SendEventWithArgs(name, dict); };
  // A row sends at most one event from here, and names other than the two launches and the
  // tutorial's steps send none.
  if (row[0] == "FIRST_LAUNCH") return send("First_Launch");
  if (row[0] == "GAMELAUNCH") return send("Launch");
  if (IsTutorialStep(row[0])) send(row[0]);
}

bool AnalyticsHandler::IsFirebaseAnalyticsActive() { return ZsFirebaseManager::Instance()->firebaseInitialized; }

void AnalyticsHandler::PrintDebug(EventName eventName, const Texts& row) {
  // Numbering starts at 1, so the text at index 0 prints as param_1, whereas SendVendorEvent uses
  // the index itself.
  const Texts slots = DescribeFirst(Count(row), row, [&](int i) { return fmt::format("param_{}: {}", i + 1, row[i]); });
  Log::Info("Analytics -> {}: {{ {}}}", EnumName(eventName), Text::Join(slots, ", "));
}

void AnalyticsHandler::SetCommonParameters(Texts& row, EventType eventType) {
  // at() throws on a short row, so the row needs at least 21 slots before this call.
  row.at(0) = EnumName(eventType);
  row.at(kDeviceSlot) = "AvdId";
}
}  // namespace Zarvix
