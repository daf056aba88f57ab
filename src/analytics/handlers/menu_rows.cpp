// The rows of the launch, the menus, the search for an opponent, popups and the tutorial.

#include "analytics/analytics_handler.h"
#include "board/runtime_match_data.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "core/tutorial_data.h"
#include "engine/engine.h"
#include "engine/platform/hardware.h"

// AsText writes an enumerator through EnumName, so the connection in the device rows appears as
// one of these names.
REGISTER_ENUM(Hardware::Network, None, Carrier, LocalArea);

namespace Zarvix {
namespace {
// In spite of its name, this key holds a count that goes from 0 to 2, not a flag.
constexpr std::string_view kLaunchCountKey = "IsFirstLaunch";

// The launch rows alone spell their flags in lower case.
std::string LaunchFlag(bool flag) { return flag ? "true" : "false"; }

// The order here is the order of the items. GameLaunch writes the list from item 0 and
// OnDeviceDetails from item 1, so a text put in the middle shifts the later ones in both rows.
Texts DeviceTexts() {
  const DeviceFacts& device = Device::Facts();
  return {device.type,
          device.name,
          device.model,
          AsText(device.memoryMegabytes),
          device.operatingSystem,
          AsText(Hardware::Connection())};
}

// Gives an empty text when the unit, its card or the tables are missing. The xp check uses the
// saved level, while the row shows it raised by the category's starting level: saved level 2 with
// a starting level of 5 shows as 7. A unit that can level up ends in "True"; otherwise "False" and
// the category follow, so the text has one part more.
std::string CollectionUnitText(const UnitItemData* type, const Card* card, const CardsUpgradeConfig* tables) {
  if (!type || !card || !tables) return "";
  const UnitSaveData& progress = *card->SavedData;
  const bool canLevelUp = tables->RarityRow(type->category).HasXpToLeave(progress.level, progress.xp);
  return Piped(type->name, progress.level + tables->SettingsOf(type->category).startingLevel, progress.xp,
               canLevelUp ? "True" : Piped(false, type->category));
}
}  // namespace

// The stat has the opposite sense of the answer: 0 means that it is the first time, and any other
// value that it isn't.
bool AnalyticsHandler::IsFirstTime() const { return profileData->PlayerStats().Get(ProfileDataFields::FirstTime) == 0; }

// The root raises the same three events a moment later. The server gets both sets, and expects the
// first-time flag of this one to be the other way round.
void AnalyticsHandler::GameLaunch() {
  // The count is read once, before it is raised, and that value decides what follows. At 0 the
  // first-launch row is sent and 1 is stored; at 1 only 2 is stored; from 2 on it no longer
  // changes.
  const int launches = Prefs::GetInt(kLaunchCountKey);
  Log::Error(AsText(launches));
  if (launches == 0) LogItems(EventName::FIRST_LAUNCH, {{0, "FIRST_LAUNCH"}, {1, LaunchFlag(!IsFirstTime())}});
  if (launches == 0 || launches == 1) Prefs::SetInt(kLaunchCountKey, launches + 1);
  LogEvent(EventName::DEVICE_DETAILS, DeviceTexts());
  LogItems(EventName::GAMELAUNCH, {{0, Time::RealNow()}, {1, LaunchFlag(!IsFirstTime())}});
}

void AnalyticsHandler::OnPause(bool paused) {
  LogItems(EventName::APP_PAUSE_STATUS, {{0, paused}, {1, "NA"}, {2, Scenes::ActiveName()}});
}

void AnalyticsHandler::OnFirstLaunch(const FIRST_LAUNCH&) { LogItems(EventName::FIRST_LAUNCH, {{0, "FIRST_LAUNCH"}}); }

void AnalyticsHandler::OnDeviceDetails(const DEVICE_DETAILS&) {
  LogClick(EventName::DEVICE_DETAILS, {{1, DeviceTexts()}});
}

void AnalyticsHandler::OnGamelaunch(const GAMELAUNCH&) {
  LogItems(EventName::GAMELAUNCH, {{0, Time::RealNow()}, {1, LaunchFlag(IsFirstTime())}});
}

void AnalyticsHandler::ShowSpalshScreen(const SPLASH_SCREEN& event) {
  // The flag comes from the event here, whereas the launch and home screen rows work it out from
  // the player's stats.
  LogItems(EventName::SPLASH_SCREEN, {{0, Time::RealNow()}, {1, LaunchFlag(event.fisrtTime)}});
}

void AnalyticsHandler::PrivacyPolicyAccept(const PRIVACY_POLICY_ACCEPT&) {
  LogItems(EventName::PRIVACY_POLICY_ACCEPT, {{0, "PRIVACY_POLICY_ACCEPT"}});
}

void AnalyticsHandler::OnHomeScreen(const HOME_SCREEN_LAUNCH&) {
  LogItems(EventName::HOME_SCREEN_LAUNCH, {{0, Time::RealNow()}, {1, LaunchFlag(IsFirstTime())}});
}

// These rows repeat their name in the first item.
void AnalyticsHandler::LogClick(EventName eventName, Items items) {
  // The enumerator is written as its name. Callers must leave item 0 free and number their own
  // items from 1.
  items.emplace_back(0, eventName);
  LogWithTutorial(eventName, items);
}

// Unlike the clicks below, this one goes out through LogItems, so LogWithTutorial has no part in
// it and the name is written by hand.
void AnalyticsHandler::OnClickHome(const HOME_CLICK&) { LogItems(EventName::HOME_CLICK, {{0, "HOME_CLICK"}}); }
void AnalyticsHandler::OnClickSTORE(const STORE_CLICK&) { LogClick(EventName::STORE_CLICK); }
void AnalyticsHandler::OnPVPClick(const PVP_CLICK&) { LogClick(EventName::PVP_CLICK); }
void AnalyticsHandler::OnCampaignClick(const CAMPAIGN_CLICK&) { LogClick(EventName::CAMPAIGN_CLICK); }
void AnalyticsHandler::OnLeaderboardClick(const LEADERBOARD_CLICK&) { LogClick(EventName::LEADERBOARD_CLICK); }

void AnalyticsHandler::OnClickInventry(const INVENTORY_CLICK& event) {
  const CardList& cards = unitsInventory->selectedCards;
  // Units and cards are matched by position. A unit without a card at its position gives an empty
  // text but keeps its place. The deck has items 1 to 5, so the size of the inventory follows at
  // 6.
  const Texts deck = DescribeFirst(kDeckPlaces, unitsInventory->selectedUnits, [&](int i) {
    return CollectionUnitText(unitsInventory->selectedUnits[i], HasIndex(cards, i) ? cards[i].get() : nullptr,
                              event.upgradeConfig);
  });
  LogClick(EventName::INVENTORY_CLICK, {{1, deck}, {6, Count(*unitsInventory->inventory)}});
}

void AnalyticsHandler::OnCampaignChapterSelect(const CMP_CHAPTER_SELECT& event) {
  // Progress is a single text with a slash: 3 of 10 gives "3/10".
  LogClick(EventName::CMP_CHAPTER_SELECT,
           {{1, event.chapter}, {2, fmt::format("{}/{}", event.chapterProgress, event.chapterTotalProgress)}});
}

void AnalyticsHandler::OnCampaignNodeSelect(const CMP_NODE_SELECT& event) {
  LogClick(EventName::CMP_NODE_SELECT, {{1, event.chapter}, {2, event.node}});
}

void AnalyticsHandler::OnClickPVP_PLAY(const PVP_PLAY& event) {
  // LogPvp needs item 0 for the match, so the row's name moves to item 1, here and in the next
  // handler.
  LogPvp(EventName::PVP_PLAY, event.matchID, {{1, "PVP_PLAY"}});
}

void AnalyticsHandler::OnMatchMakeStart(const PVP_MATCH_MAKING_START& event) {
  LogPvp(EventName::PVP_MATCH_MAKING_START, event.matchID, {{1, "PVP_MATCH_MAKING_START"}});
}

void AnalyticsHandler::OnMatchMakeCancel(const PVP_MATCH_MAKING_CANCEL& event) {
  LogPvp(EventName::PVP_MATCH_MAKING_CANCEL, event.matchID, {{1, event.StartedTime}, {2, event.TrophyCount}});
}

// Sends the same event name as OnMatchMakeCancel in another layout: there is no match ID here, so
// item 0 holds the name.
void AnalyticsHandler::MatchMakingCancel() {
  LogItems(EventName::PVP_MATCH_MAKING_CANCEL, {{0, "PVP_MATCH_MAKING_CANCEL"}});
}

void AnalyticsHandler::OnMatchMakeingComplete(const PVP_MATCHMAKING_COMPLETE& event) {
  // The wallet's numbers are floating, so 3 wins in 4 matches give 75 and not the 0 of an integer
  // division.
  const Wallet& stats = profileData->PlayerStats();
  // With no match played this is "NaN", which the server knows.
  const double winRate = stats.Get(ProfileDataFields::MatchesWon) / stats.Get(ProfileDataFields::MatchesPlayed) * 100;

  // The first seat's rate is the same sum over the same keys, though in its wallet they mean other things.
  const auto& seats = runtimeMatchData->Opponents();
  // Gives 0 for every key when there are no opponents or the first seat is empty. The list is
  // tested for being empty before seats[0] is read.
  const auto seat = [&](int key) { return !seats.empty() && seats[0] ? seats[0]->onlineData->Get(key) : 0; };
  const double divisor = seat(OnlineDataFields::AvatarId);
  // Unlike the player's own rate, this one is 0 and not "NaN" when the divisor is 0.
  const double seatRate = divisor != 0 ? seat(OnlineDataFields::Arena) / divisor * 100 : 0;

  LogPvp(EventName::PVP_MATCH_MAKING_COMPLETE, event.matchID,
         {
             {1, event.duration},
             {2, Piped(winRate, profileData->OnlineData().Get(OnlineDataFields::Trophies))},
             {3, Piped(seatRate, seat(OnlineDataFields::Trophies))},
         });
}

void AnalyticsHandler::OnPopUpshow(const DisplayPopupEvent& event) {
  LogItems(EventName::POPUP_OPEN, {{0, event.popupName}, {1, Scenes::ActiveName()}});
}

void AnalyticsHandler::OnPopUpButtonClick(const PopUpButtonClickEvent& event) {
  LogItems(EventName::POPUP_ACTION, {{0, event.uiName}, {1, "NA"}, {2, event.buttonPressName}});
}

void AnalyticsHandler::SettingMusic(const SETTINGS_MUSIC_TOGGLE& event) {
  LogWithTutorial(EventName::SETTINGS_MUSIC_TOGGLE, {{0, event.Musin_On}});
}

void AnalyticsHandler::SettingSound(const SETTINGS_SOUND_TOGGLE& event) {
  LogWithTutorial(EventName::SETTINGS_SOUND_TOGGLE, {{0, event.Sound_On}});
}

void AnalyticsHandler::FTUEStepeComplete(const TutorialStepCompleteEvent& event) {
  // The step's ID is an offset from the first tutorial event: 0 gives FTUE_CMP_1_START and 3 the
  // third enumerator after it. The step events must therefore stay together and in step order in
  // EventName, as one put between them would rename the rows of all later steps.
  const auto step = static_cast<EventName>(static_cast<int>(EventName::FTUE_CMP_1_START) + event.StepCompletedID);
  // Missing tutorial data counts as not completed, so item 2 is then "True".
  const bool graduated = runtimeMatchData->tutorialData && runtimeMatchData->tutorialData->completed;
  LogItems(step, {{0, Scenes::ActiveName()}, {1, Time::RealNow()}, {2, !graduated}});
}

void AnalyticsHandler::FtueSkip(const FTUE_SKIP& event) {
  LogItems(EventName::FTUE_SKIP, {{0, Scenes::ActiveName()}, {1, event.stepID}});
}

void AnalyticsHandler::TrainingCampClick(const TRAINING_CAMP_CLICK& event) {
  LogItems(EventName::TRAINING_CAMP_CLICK, {{0, "TRAINING_CAMP_CLICK"}, {1, event.accept ? "Yes" : "No"}});
}

// The leading colons are needed because inside the class this name means the method, which hides
// the event type.
void AnalyticsHandler::SurveyStartPopupResult(const ::SurveyStartPopupResult& event) {
  LogItems(EventName::FEEDBACK_POPUP, {{0, event.action}, {1, event.profile_Name}, {2, event.isOpenByUser}});
}

void AnalyticsHandler::SurveyReward(const FEEDBACK_REWARD& event) {
  LogItems(EventName::FEEDBACK_REWARD, {{0, event.rewardType}, {1, event.amount}});
}
}  // namespace Zarvix
