/*
 * Plays the game against a local analytics server and checks which event forms arrive. One test
 * goes from a first start through consent and the tutorial to a PvP match; the other loads a save
 * and taps the menus. Both run script commands, call Settle, and only then read the server's
 * forms, because requests are still on their way while the game runs. A form's "paramN" is slot N
 * of the row that rows_test.cpp checks, so param1 is the first item after the event's name.
 */
#include <set>
#include <thread>

#include "analytics/analytics_server.h"
#include "board/runtime_match_data.h"
#include "collection/units_inventory.h"
#include "core/analytics/event_name.h"
#include "core/profile/profile.h"

namespace {
// The whole game, reporting to a server that it gives the time to keep up.
struct ReportingGame : TestGame {
  explicit ReportingGame(const AnalyticsServer& server, Options options = {}) : TestGame(std::move(options)) {
    server.Connect();
    // Game frames can pass far faster than real network traffic. While a request is pending, each
    // frame gives up a millisecond of real time; with none pending the game runs at full speed.
    onFrame.Add([] {
      if (Http::PendingCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
  }
};

// An empty value still gets its separator, so {1, 2} with an empty param2 gives "FIRST_LAUNCH "
// with a trailing space. A number that the form lacks throws from at().
std::string Params(const Form& form, std::initializer_list<int> numbers) {
  std::vector<std::string> texts;
  for (const int number : numbers) texts.push_back(form.at(fmt::format("param{}", number)));
  return Text::Join(texts, " ");
}

// A multiset ignores the order of arrival but keeps duplicates, so an event sent once too often
// fails the comparison.
std::multiset<std::string> ParamsOfAll(const std::vector<Form>& forms, std::initializer_list<int> numbers) {
  std::multiset<std::string> texts;
  for (const Form& form : forms) texts.insert(Params(form, numbers));
  return texts;
}
}  // namespace

TEST(AnalyticsPlayed, ANewPlayersTutorialAndNextMatchReachTheServer) {
  AnalyticsServer server;
  ReportingGame game(server);
  game.Run("wait 7");
  Settle(game);
  EXPECT_TRUE(server.Requests().empty()) << "consent has not been given";

  game.Run("auto tutorial");
  Settle(game);
  ASSERT_EQ(server.Forms("/sessionstart").size(), 1u);
  EXPECT_EQ(ParamsOfAll(server.Events("FIRST_LAUNCH"), {1, 2}),
            (std::multiset<std::string>{"FIRST_LAUNCH ", "FIRST_LAUNCH false"}));
  EXPECT_EQ(ParamsOfAll(server.Events("GAMELAUNCH"), {2}), (std::multiset<std::string>{"false", "true"}));
  EXPECT_EQ(server.Events("DEVICE_DETAILS").size(), 2u);
  EXPECT_EQ(server.Events("PRIVACY_POLICY_ACCEPT").size(), 1u);
  EXPECT_EQ(Params(server.Events("SPLASH_SCREEN").at(0), {2}), "true");
  // Sent before the save is read, they count the materials of a new player.
  for (const char* name : {"FIRST_LAUNCH", "GAMELAUNCH", "DEVICE_DETAILS", "PRIVACY_POLICY_ACCEPT"}) {
    for (const Form& form : server.Events(name)) EXPECT_EQ(Params(form, {17}), "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0") << name;
  }
  // Param 2 is left out because it holds the time of the step, which has no fixed value.
  EXPECT_EQ(Params(server.Events("FTUE_CMP_1_START").at(0), {1, 3}), "Campaign True");
  EXPECT_EQ(Params(server.Events("FTUE_PVP_1_STEP_1").at(0), {1, 3}), "Prototype True");
  // Tutorial steps map to consecutive event numbers: step 0 is event 56 and step 51 is event 107.
  // Each of these 52 events must have arrived at least once.
  for (int step = 0; step <= 51; ++step) {
    const std::string name = EnumName(static_cast<EventName>(56 + step));
    EXPECT_FALSE(server.Events(name).empty()) << name;
  }
  for (const char* name : {"CMP_MATCH_START", "CMP_UNIT_MERGE", "CMP_UNIT_UPGRADE", "CMP_AA_USE", "CMP_MATCH_COMPLETE",
                           "CMP_MATCH_REWARD", "UNIT_LEVEL_UP", "UNIT_CARD_SWAP", "PVP_UNLOCK", "PVP_BOOSTER_USE",
                           "PVP_BOOSTER_UNIT_SWAP", "PVP_UNIT_DESTROY", "PROGRESSION_REWARD"}) {
    EXPECT_FALSE(server.Events(name).empty()) << name;
  }

  // Read before the match, since finishing it raises the count. Rows sent up to the start carry
  // this number, and rows sent after the end carry one more.
  const ProfileData& profile = Assets::Get<ProfileData>("profile");
  const int played = profile.PlayerStats().GetInt(ProfileDataFields::PVP_Matches);
  game.Run("auto pvp");
  Settle(game);
  const std::string matchID = Assets::Get<RuntimeMatchData>("runtime_match_data").matchID;
  // Finds the single row of this match by its first param, "matches|matchID", which also keeps out
  // the rows of the tutorial's match. If there is none, at(0) throws and ends the test, as the
  // checks below could not go on.
  const auto row = [&](const char* name, int matches) {
    std::vector<Form> rows = server.Events(name);
    std::erase_if(rows, [&](const Form& form) { return form.at("param1") != fmt::format("{}|{}", matches, matchID); });
    EXPECT_EQ(rows.size(), 1u) << name;
    return rows.at(0);
  };
  EXPECT_EQ(Params(row("PVP_MATCH_MAKING_START", played), {2}), "PVP_MATCH_MAKING_START");
  row("PVP_MATCH_MAKING_COMPLETE", played);
  const Form start = row("PVP_MATCH_START", played);
  const Form end = row("PVP_MATCH_COMPLETE", played + 1);
  const Form stats = row("PVP_MATCH_STATS", played + 1);
  // The five own cards fill params 2 to 6 of the start row and 3 to 7 of the end row, where the
  // result takes param 2. The opponent's five follow at 7 and 8; they are not known here, so they
  // need only be filled.
  const CardList& deck = Assets::Get<UnitsInventory>("units_inventory").selectedCards;
  for (int i = 0; i < 5; ++i) {
    const std::string card = fmt::format("{}|{}|", deck.at(i)->CardName(), deck.at(i)->SavedData->level);
    EXPECT_TRUE(Params(start, {2 + i}).starts_with(card)) << Params(start, {2 + i});
    EXPECT_TRUE(Params(end, {3 + i}).starts_with(card)) << Params(end, {3 + i});
    EXPECT_NE(Params(start, {7 + i}), "");
    EXPECT_NE(Params(end, {8 + i}), "");
  }
  EXPECT_EQ(Params(end, {2}), Params(stats, {2}));
  // Both rows must report the same match time; the end row adds "|NA" to it.
  EXPECT_EQ(Params(end, {13}), Params(stats, {8}) + "|NA");
  EXPECT_TRUE(Text::Contains(Params(stats, {14}), "|Is_Forced_FTUE|"));
  EXPECT_TRUE(Params(stats, {16}).starts_with("Source|50|"));
  EXPECT_TRUE(Params(row("PVP_BOOSTER_WALLET", played + 1), {2}).starts_with("Thunder|Bronze|"));
  EXPECT_NE(stats.at("advid"), "");

  const std::string session = server.Forms("/sessionstart").at(0).at("session_id");
  // ASSERT stops at the first wrong form, as one wrong session would otherwise repeat for every
  // event.
  for (const Form& form : server.Forms("/events")) {
    ASSERT_EQ(form.at("session_id"), session);
    ASSERT_EQ(form.at("param20"), Device::Facts().uniqueId);
  }
}

TEST(AnalyticsPlayed, TheMenusButtonsReportThemselves) {
  AnalyticsServer server;
  // Declared before the game, so the save folder is destroyed after it.
  const SaveFolder folder("graduate");
  ReportingGame game(server, {.data = folder.path});
  game.Run("tap StoreTab\ntap DragonsTab\ntap CampaignTab\ntap RanksTab\ntap ProfileBar/Coins\ntap BattleTab");
  game.Run("tap LadderButton\ntap LadderClose\ntap TrainingCampButton\ntap TrainingCampOffer/Frame/Close");
  // These popups are switched on directly, without the play that would open them, just to tap
  // their close buttons. Their rows carry other names than the scene objects: CardUpgradePopup
  // reports as "CardUpgradeFound" and BoosterPopup as "BoosterSelectionPopup".
  for (const char* popup : {"CardUpgradePopup", "BoosterPopup"}) {
    for (const Ref<Canvas>& canvas : FindAllInScene<Canvas>(true)) {
      if (canvas->object->name == popup) canvas->object->SetActive(true);
    }
    game.Tap(fmt::format("{}/Frame/Close", popup));
  }
  game.Tap("PlaySlot/Play");
  Settle(game);

  // A count of exactly one also catches a button that reports twice.
  for (const char* name : {"STORE_CLICK", "CAMPAIGN_CLICK", "LEADERBOARD_CLICK", "PVP_CLICK", "HOME_CLICK", "PVP_PLAY",
                           "INVENTORY_CLICK"}) {
    EXPECT_EQ(server.Events(name).size(), 1u) << name;
  }
  const ProfileData& profile = Assets::Get<ProfileData>("profile");
  EXPECT_EQ(Params(server.Events("ADD_COINS_CLICK").at(0), {1, 2}),
            fmt::format("Home {}", profile.Currencies().GetInt(0)));
  EXPECT_EQ(Params(server.Events("PROGRESSION_MAP_CLICK").at(0), {1, 2, 3}),
            fmt::format("1 Grassland {}", profile.OnlineData().GetInt(1)));
  EXPECT_EQ(Params(server.Events("TRAINING_CAMP_CLICK").at(0), {2}), "No");
  EXPECT_EQ(ParamsOfAll(server.Events("POPUP_ACTION"), {1, 3}),
            (std::multiset<std::string>{"BoosterSelectionPopup Close", "CardUpgradeFound Close"}));
}
