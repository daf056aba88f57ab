/*
 * Turns game events into analytics rows and compares the text of each row, without a server. Most
 * tests raise an event through EventManager, whose handler leaves the finished row in
 * AnalyticsHandler::Instance; RowOf then prints only what differs from a plain row. The fixture
 * fills the shared profile, collection and match with distinct numbers, so a value read from the
 * wrong place shows up in the text. Tests change that shared state as they go, so the order of
 * statements within a test matters. The last two tests cover a game without data and a handler
 * that fails.
 */
#include "analytics/analytics_handler.h"
#include "battle/boosters/proto_booster.h"
#include "board/boosters/booster_inventory.h"
#include "board/runtime_match_data.h"
#include "campaign/ladder/ladder.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "core/tutorial_data.h"
#include "support/test_match.h"

using Zarvix::AnalyticsHandler;
using Zarvix::Texts;

namespace {
// The closing 52 is the lastStep that the fixture sets; in a game without progress the text ends
// in 0.
constexpr const char* kTutorial = "False|Is_Forced_FTUE|52";

const Texts& LastRow() { return AnalyticsHandler::Instance->eventParams; }

// The row that the event becomes, as "NAME 0=item 3=item". Empty items are left out, and so are
// the common ones while they hold nothing special; the usual tutorial text is a "T".
std::string RowOf(const GameEvent& event) {
  // A Login without items gives the baseline: the slots that the handler fills for any event, such
  // as the wallet, the materials and the device. It is logged anew on each call because tests
  // change the profile between rows.
  AnalyticsHandler::Instance->LogEvent(EventName::Login, {});
  // This has to be a copy, since LastRow refers to the handler's own row, which the next event
  // overwrites.
  const Texts plain = LastRow();
  EventManager::Raise(event);
  std::string text = LastRow().at(0);
  // Slot 0 is the name, so the printed number is slot - 1, the index of the item as passed to
  // LogEvent: "0=" is slot 1, and the wallet in slot 16 prints as "15=". An item equal to the
  // baseline is not printed even if the event set it.
  for (int slot = 1; slot < Count(plain); ++slot) {
    const std::string& item = LastRow().at(slot);
    if (item != plain[slot]) text += slot == 14 && item == kTutorial ? " T" : fmt::format(" {}={}", slot - 1, item);
  }
  return text;
}

// A macro rather than a function, so that a failure is reported at the line of the row concerned.
#define EXPECT_ROW(event, row) EXPECT_EQ(RowOf(event), row)

// A match and a player whose every number differs from the others.
struct AnalyticsRows : testing::Test {
  AnalyticsRows() {
    // In a row the wallet reads currency 0, currency 2, online value 1, then currency 3: 500, 20,
    // 1210 and 35.
    for (const auto& [key, amount] : {std::pair{0, 500}, {2, 20}, {3, 35}})
      profile.Currencies().currencies[key] = amount;
    for (const auto& [key, amount] : {std::pair{1, 1210}, {3, 1}, {6, 90}, {7, 4}})
      profile.OnlineData().currencies[key] = amount;
    // Key 9 gives the 7 that begins PvP rows ("7|m") and key 10 the 11 that begins campaign rows
    // ("11|m"). Keys 3 and 0 give the win rate, 3 of 4 or 75.
    profile.PlayerStats().currencies = {{0, 4}, {3, 3}, {6, 1}, {9, 7}, {10, 11}};
    *collection.materials = {4, 0, 12};
    Assets::Get<ProgressionSystem>("ladder").brackets.at(1).name = "Volcano";
    Assets::Get<RuntimeMatchData>("runtime_match_data").tutorialData->lastStep = 52;
    // The healths appear in match rows as "3|5" for the player and 2 for the opponent.
    game.config->playerHealth = 5;
    game.player->castleHealth = 3;
    game.opponent->castleHealth = 2;

    flurry.category = UnitCategory::Rare;
    cinderCard->ID = "c1";
    thunder.price = 100;
    thunder.SavedData->quantity = 6;
    // The item exposes its mechanic as const, so the cast is needed to set known values. The
    // dynamic_cast to a reference throws if thunder has another kind of mechanic.
    ProtoBooster& mechanic = const_cast<ProtoBooster&>(dynamic_cast<const ProtoBooster&>(*thunder.mechanic));
    mechanic.duration = 2.5f;
    mechanic.noOfCells = 4;
  }

  static Reward Prize(const char* type, float amount) {
    return {&Assets::Get<RewardType>(fmt::format("rewards/{}", type)), amount};
  }

  // Members are initialised in the order of declaration, so the match is built before the assets
  // below are looked up, and cinder and flurry are bound before the cards made from them. The
  // constructor's body runs after all of these.
  TestMatch game;
  ProfileData& profile = Assets::Get<ProfileData>("profile");
  UnitsInventory& collection = Assets::Get<UnitsInventory>("units_inventory");
  UnitItemData& cinder = *collection.items.at(0);
  UnitItemData& flurry = *collection.items.at(1);
  std::shared_ptr<Card> cinderCard = Card::Create(cinder, 0, 2);
  std::shared_ptr<Card> flurryCard = Card::Create(flurry, 1, 8);
  BoosterItemData& thunder = Assets::Get<BoosterItemData>("boosters/thunder");
  // The two maps list the units in opposite orders. "Cinder|2|1" and "Flurry|8|4" (card level,
  // then tower level) come out only if levels are looked up by unit and not by position.
  const OrderedMap<Unit*, int> towerLevels{{cinder.unitData, 1}, {flurry.unitData, 4}};
  const OrderedMap<Unit*, int> cardLevels{{flurry.unitData, 8}, {cinder.unitData, 2}};
};
}  // namespace

TEST_F(AnalyticsRows, CarryThePlayerTheFlowsTheMaterialsAndTheDevice) {
  // The name plus 22 items. Slots 15, 16, 17 and 20 are filled by the handler even when the event
  // passes nothing.
  Texts expected(23);
  expected[0] = "USER_FEEDBACK_1";
  expected[15] = "90|4|Volcano";
  expected[16] = "NS|0|500||NS|0|20||NS|0|1210||NS|0|35";
  expected[17] = "4|0|12";
  expected[20] = Device::Facts().uniqueId;
  IAnalyticsLog::Current->LogEvent(EventName::USER_FEEDBACK_1, {});
  EXPECT_EQ(LastRow(), expected);

  // Item i lands in slot i + 1. Items 14 and 16 replace the handler's own text, while item 19 is
  // overruled by the device's id. Item 15 is split at ",,": its first part goes to the first
  // wallet entry, its second to the third (1210), and further parts are dropped.
  Texts items(20);
  items[14] = expected[15] = "own player";
  items[15] = "Source|50,,Source|10,,ignored";
  expected[16] = "Source|50|500||NS|0|20||Source|10|1210||NS|0|35";
  items[16] = expected[17] = "own materials";
  items[19] = "replaced";
  IAnalyticsLog::Current->LogEvent(EventName::USER_FEEDBACK_1, items);
  EXPECT_EQ(LastRow(), expected);

  // An arena outside the list of brackets leaves the name empty instead of failing.
  for (const int arena : {-1, 99}) {
    profile.OnlineData().currencies[OnlineDataFields::Arena] = arena;
    IAnalyticsLog::Current->LogEvent(EventName::Login, {});
    EXPECT_EQ(LastRow()[15], "90|4|");
  }

  // A disabled handler makes no row of the raised event, so the last row is still the Login that
  // RowOf logged before it.
  AnalyticsHandler::Instance->SetEnabled(false);
  EXPECT_ROW(HOME_CLICK(), "Login");
}

TEST_F(AnalyticsRows, OfTheLaunchAndTheMenus) {
  // Read once for all rows below, which match only while the game's clock stands still; no frame
  // is stepped in this test.
  const std::string now = Text::Number(Time::RealNow());
  EXPECT_ROW(FIRST_LAUNCH(), "FIRST_LAUNCH 0=FIRST_LAUNCH");
  EXPECT_ROW(GAMELAUNCH(), "GAMELAUNCH 0=" + now + " 1=false");
  // The row carries the current time, and the 99 passed in does not appear.
  EXPECT_ROW(SPLASH_SCREEN(99, true), "SPLASH_SCREEN 0=" + now + " 1=true");
  EXPECT_ROW(HOME_SCREEN_LAUNCH(), "HOME_SCREEN_LAUNCH 0=" + now + " 1=false");
  // Changes the device for the rest of the test. Later rows are unaffected, as the baseline is
  // logged with the same facts.
  Device::Facts() = {.name = "den", .model = "tower", .operatingSystem = "Linux", .memoryMegabytes = 64};
  EXPECT_TRUE(RowOf(DEVICE_DETAILS("", ""))
                  .starts_with("DEVICE_DETAILS 0=DEVICE_DETAILS 1=Desktop 2=den 3=tower 4=64 5=Linux 6="));
  EXPECT_ROW(PRIVACY_POLICY_ACCEPT(), "PRIVACY_POLICY_ACCEPT 0=PRIVACY_POLICY_ACCEPT");
  EXPECT_ROW(HOME_CLICK(), "HOME_CLICK 0=HOME_CLICK");
  EXPECT_ROW(STORE_CLICK(), "STORE_CLICK 0=STORE_CLICK T");
  EXPECT_ROW(CMP_CHAPTER_SELECT("One", 3, 10), "CMP_CHAPTER_SELECT 0=CMP_CHAPTER_SELECT 1=One 2=3/10 T");
  EXPECT_ROW(CMP_NODE_SELECT("One", "Two"), "CMP_NODE_SELECT 0=CMP_NODE_SELECT 1=One 2=Two T");
  EXPECT_ROW(PVP_PLAY("m"), "PVP_PLAY 0=7|m 1=PVP_PLAY T");
  EXPECT_ROW(PVP_MATCH_MAKING_START("m"), "PVP_MATCH_MAKING_START 0=7|m 1=PVP_MATCH_MAKING_START T");
  // The row puts the time, 1.5, before the 40, the reverse of the constructor's order.
  EXPECT_ROW(PVP_MATCH_MAKING_CANCEL("m", 40, 1.5f), "PVP_MATCH_MAKING_CANCEL 0=7|m 1=1.5 2=40 T");
  EXPECT_ROW(PVP_UNLOCK(), "PVP_UNLOCK T");
  EXPECT_ROW(DisplayPopupEvent("Settings"), "POPUP_OPEN 0=Settings 1=Prototype");
  EXPECT_ROW(PopUpButtonClickEvent("Yes", "Ask"), "POPUP_ACTION 0=Ask 1=NA 2=Yes");
  EXPECT_ROW(SETTINGS_MUSIC_TOGGLE(true), "SETTINGS_MUSIC_TOGGLE 0=True T");
  EXPECT_ROW(SETTINGS_SOUND_TOGGLE(false), "SETTINGS_SOUND_TOGGLE 0=False T");
  EXPECT_ROW(TutorialStepCompleteEvent(0), "FTUE_CMP_1_START 0=Prototype 1=" + now + " 2=False");
  // Step 71 is event 56 + 71 = 127, which has no name, so its number stands in.
  EXPECT_ROW(TutorialStepCompleteEvent(71), "127 0=Prototype 1=" + now + " 2=False");
  EXPECT_ROW(FTUE_SKIP(9), "FTUE_SKIP 0=Prototype 1=9");
  EXPECT_ROW(TRAINING_CAMP_CLICK(false), "TRAINING_CAMP_CLICK 0=TRAINING_CAMP_CLICK 1=No");
  EXPECT_ROW(SurveyStartPopupResult("Later", "Ann", true), "FEEDBACK_POPUP 0=Later 1=Ann 2=True");
  EXPECT_ROW(FEEDBACK_REWARD("Coin", 500), "FEEDBACK_REWARD 0=Coin 1=500");

  Wallet& seat = *Assets::Get<RuntimeMatchData>("runtime_match_data").Opponents().at(0)->onlineData;
  const PVP_MATCHMAKING_COMPLETE found(nullptr, nullptr, 2.25f, "m");
  // The opponent's win rate comes from keys 3 and 0: 1 of 8 gives 12.5. Without matches the two
  // sides differ: the opponent's rate reads 0 and the player's own, from cleared stats, reads NaN.
  seat.currencies = {{0, 8}, {1, 77}, {3, 1}};
  EXPECT_ROW(found, "PVP_MATCH_MAKING_COMPLETE 0=7|m 1=2.25 2=75|1210 3=12.5|77 T");
  seat.currencies[0] = 0;
  profile.PlayerStats().currencies.clear();
  EXPECT_ROW(found, "PVP_MATCH_MAKING_COMPLETE 0=0|m 1=2.25 2=NaN|1210 3=0|77 T");
}

TEST_F(AnalyticsRows, OfAPvpMatch) {
  const CardList own = {cinderCard, flurryCard};
  // Each side has five places. The own deck of two leaves items 3 to 5 empty, and the sixth of the
  // opponent's cards is cut off.
  EXPECT_ROW(PVP_MATCH_START(own, CardList(6, flurryCard), "m", 2),
             "PVP_MATCH_START 0=7|m 1=Cinder|2|Common 2=Flurry|8|Rare 6=Flurry|8|Rare 7=Flurry|8|Rare 8=Flurry|8|Rare "
             "9=Flurry|8|Rare 10=Flurry|8|Rare 11=2 T");
  EXPECT_ROW(
      PVP_MATCH_COMPLETED(true, towerLevels, {{flurry.unitData, 3}}, 61.5f, 50, 30, "m", cardLevels,
                          {{flurry.unitData, 6}}, own, {flurryCard}),
      "PVP_MATCH_COMPLETE 0=7|m 1=True|3|2 2=Cinder|2|1|Common 3=Flurry|8|4|Rare 7=Flurry|6|3|Rare 12=61.5|NA T");
  EXPECT_ROW(PVP_UNIT_MERGE("m", "a", "b", true, "c"), "PVP_UNIT_MERGE 0=7|m 1=a|b 2=True 3=c 8=3|5 9=2 T");
  EXPECT_ROW(PVP_UNIT_DESTROY("m", "a", true, 15), "PVP_UNIT_DESTROY 0=7|m 1=a 2=True|15 8=3|5 9=2 T");
  // Levels and indexes that count from 0 are reported from 1: level 0 here reads 1, and the swap
  // of 1 and 3 below reads "2|4".
  EXPECT_ROW(PVP_UNIT_UPGRADE("m", "a", 0, 100, 40, false),
             "PVP_UNIT_UPGRADE 0=7|m 1=a 2=1 3=100 4=40 5=False 8=3|5 9=2 T");
  EXPECT_ROW(PVP_AA_ACTIVE("m", "a"), "PVP_AA_ACTIVE 0=7|m 1=a T");
  EXPECT_ROW(PVP_AA_USE("m", "a", "b"), "PVP_AA_USE 0=7|m 1=a 2=b T");
  EXPECT_ROW(PVP_BOOSTER_ACTIVE("m", &thunder, 1),
             "PVP_BOOSTER_ACTIVE 0=7|m 1=Thunder|Bronze 2=1 3=2.5 4=4 9=3|5 10=2 T");
  EXPECT_ROW(PVP_BOOSTER_USE("m", &thunder, 1), "PVP_BOOSTER_USE 0=7|m 1=Thunder|Bronze 2=1 3=2.5 4=4 9=3|5 10=2|5 T");
  EXPECT_ROW(PVP_BOOSTER_UNIT_SWAP("m", &thunder, cinder.unitData, 1, 3),
             "PVP_BOOSTER_UNIT_SWAP 0=7|m 1=Thunder|Bronze 2=1 3=2.5 4=Cinder (Unit) 5=2|4 9=3|5 10=2|5 T");
  BoosterInventory boosters;
  // The wallet row has room for four boosters, so the fifth is not reported. The 6 is the saved
  // quantity.
  boosters.items.assign(5, &thunder);
  EXPECT_ROW(PVP_BOOSTER_WALLET("m", &boosters),
             "PVP_BOOSTER_WALLET 0=7|m 1=Thunder|Bronze|6 2=Thunder|Bronze|6 3=Thunder|Bronze|6 4=Thunder|Bronze|6 T");

  game.player->cellsClickedCount = 14;
  game.player->killedUnits = 21;
  game.opponent->killedUnits = 19;
  // The 50 goes to the first wallet entry, as a Source on 500, and the 30 to the third, on 1210.
  // The pods' count and times are not constructor arguments and must be set before the event is
  // raised.
  PVP_MATCH_STATS won("m", game.player, game.opponent, true, 3, 0, 4, 30, 50, 61.5f);
  won.attackPodsUsed = 2;
  won.attackPodsUsedTime = {1.5f, 0, 0, 12.25f, 0};
  EXPECT_ROW(
      won,
      "PVP_MATCH_STATS 0=7|m 1=True|3|0 2=14| NA 3=3_Star_Victory|30 4=4|2 5=21|19 6=1.5|0|0|12.25|0 7=61.5 8=3|5 "
      "9=2|5 T 15=Source|50|500||NS|0|20||Source|30|1210||NS|0|35");
  game.player->castleHealth = 0;
  // A loss of 12 turns the third entry into a Sink that keeps its minus sign, and a change of 0
  // reads "NS|0". LastRow is indexed by slot here, so [4] is what RowOf would print as "3=".
  EventManager::Raise(PVP_MATCH_STATS("m", game.player, game.opponent, false, 0, 2, 4, -12, 0, 9));
  EXPECT_EQ(LastRow()[4], "3_Star_Defeat|-12");
  EXPECT_EQ(LastRow()[16], "NS|0|500||NS|0|20||Sink|-12|1210||NS|0|35");
}

TEST_F(AnalyticsRows, OfACampaignMatch) {
  const CardList own = {cinderCard, flurryCard};
  EXPECT_ROW(CMP_MATCH_START("m", "c", "n", 3, own, 2),
             "CMP_MATCH_START 0=11|m 1=c|n 2=3 3=Cinder|2|Common 4=Flurry|8|Rare 8=2 T");
  EXPECT_ROW(CMP_MATCH_COMPLETE("m", "c", "n", true, towerLevels, cardLevels, 9.5f, 6, own),
             "CMP_MATCH_COMPLETE 0=11|m 1=c|n 2=True|3 3=Cinder|2|1|Common 4=Flurry|8|4|Rare 8=9.5 9=3 T");
  EXPECT_ROW(CMP_MATCH_COMPLETE("m", "c", "n", false, {}, {}, 9.5f, 0, {}),
             "CMP_MATCH_COMPLETE 0=11|m 1=c|n 2=False|3 8=9.5 9=3 10=0 T");
  EXPECT_ROW(CMP_UNIT_MERGE("m", "c", "n", "a", "b", true, "d"), "CMP_UNIT_MERGE 0=11|m 1=c|n 2=a|b 3=True 4=d T");
  EXPECT_ROW(CMP_UNIT_DESTROY("m", "c", "n", "a"), "CMP_UNIT_DESTROY 0=11|m 1=c|n 2=a T");
  EXPECT_ROW(CMP_UNIT_UPGRADE("m", "c", "n", "a", 0, 100, 40, true),
             "CMP_UNIT_UPGRADE 0=11|m 1=c|n 2=a 3=1 4=100 5=40 6=True T");
  EXPECT_ROW(CMP_AA_ACTIVE("m", "a"), "CMP_AA_ACTIVE 0=11|m 1=a T");
  EXPECT_ROW(CMP_AA_USE("m", "a", "b"), "CMP_AA_USE 0=11|m 1=a 2=b T");
  EXPECT_ROW(CMP_BOOSTER_ACTIVE("m", "c", "n"), "CMP_BOOSTER_ACTIVE 0=11|m 1=c|n T");
  EXPECT_ROW(CMP_BOOSTER_USE("m", "c", "n"), "CMP_BOOSTER_USE 0=11|m 1=c|n T");
  EXPECT_ROW(CMP_BOOSTER_UNIT_SWAP("m", "c", "n"), "CMP_BOOSTER_UNIT_SWAP 0=11|m 1=c|n T");
  EXPECT_ROW(CMP_BOOSTER_WALLET("m", "c", "n"), "CMP_BOOSTER_WALLET 0=11|m 1=c|n T");
  // A reward type with nothing set has no name, which leaves the text before the bar empty: "|4".
  RewardType untagged;
  // The items show the first four prizes times the multiplier 2: 50 becomes 100 and 12.7 becomes
  // 25.4. The wallet sums all prizes by kind without the multiplier and drops fractions: 50 + 25
  // gives 75, though the last prize has no item of its own, and 12.7 gives 12.
  EXPECT_ROW(CMP_MATCH_REWARD(
                 "m", true,
                 {Prize("coins", 50), Prize("gems", 1), {&untagged, 2}, Prize("dust", 12.7f), Prize("coins", 25)}, 2),
             "CMP_MATCH_REWARD 0=11|m 1=True|3 2=Coins|100 3=Gems|2 4=|4 5=Dust|25.4 T "
             "15=Source|75|500||NS|0|20||NS|0|1210||Source|12|35");

  // Boosters are reported in the PvP rows, here with no opponent.
  const Ref<PlayerManager> opponent = std::exchange(game.match->opponent, nullptr);
  EXPECT_ROW(PVP_BOOSTER_ACTIVE("m", &thunder, 1),
             "PVP_BOOSTER_ACTIVE 0=7|m 1=Thunder|Bronze 2=1 3=2.5 4=4 9=3|5 10=0|5 T");
  EXPECT_ROW(PVP_BOOSTER_USE("m", &thunder, 1), "PVP_BOOSTER_USE 0=7|m 1=Thunder|Bronze 2=1 3=2.5 4=4 9=3|5 10=0|5 T");
  EXPECT_ROW(PVP_BOOSTER_UNIT_SWAP("m", &thunder, nullptr, 1, 3),
             "PVP_BOOSTER_UNIT_SWAP 0=7|m 1=Thunder|Bronze 2=1 3=2.5 5=2|4 9=3|5 10=0|5 T");
  // Puts back what std::exchange took out, so the match is whole again when the fixture is
  // destroyed.
  game.match->opponent = opponent;
}

TEST_F(AnalyticsRows, OfTheCollection) {
  CardsUpgradeConfig tables;
  tables.cardsUpgradeNumber.assign(5, {.startingLevel = 1});
  // The parentheses matter: they make twenty entries of 100, where braces would make the two
  // entries 20 and 100.
  tables.cardRanks.assign(5, {.levelLimit = 20, .xpRequired = std::vector(20, 100)});
  cinderCard->SavedData->xp = 120;
  flurryCard->SavedData->xp = 80;
  collection.selectedUnits = {&cinder, &flurry, &flurry};
  collection.selectedCards = {cinderCard, flurryCard};
  // Level 2 is shown as 3 and level 8 as 9. The flag tells whether the xp reaches the 100
  // required: 120 does, 80 does not.
  EXPECT_ROW(INVENTORY_CLICK(&tables, 0),
             fmt::format("INVENTORY_CLICK 0=INVENTORY_CLICK 1=Cinder|3|120|True 2=Flurry|9|80|False|Rare 6={} T",
                         collection.inventory->size()));

  cinder.SavedData->quantity = 5;
  flurry.SavedData->quantity = 9;
  // The rows of collection items use this saved level, not the 8 of flurryCard. Selecting reports
  // it as it is, 3, while swapping reports it plus one, 4.
  flurry.SavedData->level = 3;
  EXPECT_ROW(UNIT_CARD_SELECT(&flurry, tables.cardRanks[0]), "UNIT_CARD_SELECT 0=NA|Flurry|Rare 1=3 2=9 3=False T");
  EXPECT_ROW(UNIT_CARD_INFO_CLICK(&cinder, tables.cardRanks[0]),
             "UNIT_CARD_INFO_CLICK 0=NA|Cinder|Common 1=0 2=5 3=False T");
  EXPECT_ROW(UNIT_CARD_SWAP(&cinder, &flurry, true, false), "UNIT_CARD_SWAP 0=Cinder|1|5|False 1=Flurry|4|9|True T");
  // Gives the card a name other than its unit's, which shows that the next row takes the card's
  // own.
  flurryCard->name = "F";
  // Five cards fill item 2 and the other two go on in item 3; each card ends in "||".
  EXPECT_ROW(UNIT_LEVEL_UP(cinderCard, 3, CardList(7, flurryCard)),
             "UNIT_LEVEL_UP 0=c1|Cinder|Common 1=3 2=F|8|Rare||F|8|Rare||F|8|Rare||F|8|Rare||F|8|Rare|| "
             "3=F|8|Rare||F|8|Rare|| 4=1|Volcano T");
  EXPECT_ROW(UNIT_RANK_UP(cinderCard, 2, 40), "UNIT_RANK_UP 0=c1|Cinder|Common 1=2 2=40 4=1|Volcano T");
  EXPECT_ROW(BOOSTER_CARD_SELECT(&thunder), "BOOSTER_CARD_SELECT 0=NA|Thunder|Bronze 1=100 2=6 T");
  // The Sink is the price of 100 alone, not multiplied by the 3 passed in.
  EXPECT_ROW(BOOSTER_BUY(&thunder, 3, true),
             "BOOSTER_BUY 0=Thunder|Bronze 1=100 2=3 3=6 4=True T 15=Sink|100|500||NS|0|20||NS|0|1210||NS|0|35");
  EXPECT_ROW(BOOSTER_UNLOCK(&thunder), "BOOSTER_UNLOCK 0=Thunder|Bronze 1=6 T");
}

TEST_F(AnalyticsRows, OfTheStoreAndTheLadder) {
  const RewardDataAnalytics coins("Chest", "Coins", "Coin", 70, nullptr), card("Chest", "Unit", "Cinder", 2, &cinder),
      dust("Chest", "Dust", "Dust", 9, nullptr);
  EXPECT_ROW(ADD_COINS_CLICK("Home", 12), "ADD_COINS_CLICK 0=Home 1=12");
  EXPECT_ROW(STORE_DAILY_REWARD("Coins", 200),
             "STORE_DAILY_REWARD 0=Coins 1=200 T 15=Source|200|500||NS|0|20||NS|0|1210||NS|0|35");
  // Coins are put in item 3 as an amount, and the other rewards take the places from item 4 on,
  // padded with "NA". A reward without a unit leaves its name out: "Dust||9". The purchase that
  // did not go through, below, spends nothing.
  EXPECT_ROW(STORE_CHEST_PURCHASE(true, 1200, {coins, card, dust}, "Shop"),
             "STORE_CHEST_PURCHASE 0=Shop 1=True 2=1200 3=70 4=Unit|Cinder|2 5=Dust||9 6=NA 7=NA 8=NA 9=NA T "
             "15=Sink|1200|500||NS|0|20||NS|0|1210||NS|0|35");
  EXPECT_ROW(STORE_CHEST_PURCHASE(false, 1200, {}, "Shop"),
             "STORE_CHEST_PURCHASE 0=Shop 1=False 2=1200 3=0 4=NA 5=NA 6=NA 7=NA 8=NA 9=NA T");
  // This event builds its wallet text itself, with a space after each "||". The reward's name
  // picks the entry: Coin the first, Dust the last.
  EXPECT_ROW(STORE_CHEST_COLLECT_ITEM(0, "Money", "Coin", 200),
             "STORE_CHEST_COLLECT_ITEM 0=1 1=Money 2=Coin 3=200 15=Source|200|500|| NS|0|20|| NS|0|1210|| NS|0|35");
  EXPECT_ROW(STORE_CHEST_COLLECT_ITEM(1, "Money", "Dust", 8),
             "STORE_CHEST_COLLECT_ITEM 0=2 1=Money 2=Dust 3=8 15=NS|0|500|| NS|0|20|| NS|0|1210|| Source|8|35");
  EXPECT_ROW(PROGRESSION_MAP_CLICK(2, "Volcano", 9), "PROGRESSION_MAP_CLICK 0=2 1=Volcano 2=9");
  // The bracket's number and name come from the profile (index 1 reads 2), not from the 0 and ""
  // passed in. Item 16 replaces the materials.
  EXPECT_ROW(
      PROGRESSION_REWARD(0, "", 30, {coins}),
      "PROGRESSION_REWARD 0=2 1=Volcano 2=1210 3=Chest|False 4=Coins 5=Coin 6=70 7=NA 8=NA 9=NA 10=NA 16=Source|30");
  // The chest row reports this saved xp for a card, not the amount of 2 in the reward. A reward
  // without a unit gives "NA" in all three of its places.
  cinder.SavedData->xp = 17;
  EXPECT_ROW(CHEST_REWARD(0, 0, {{"Wood", card, "", 0}, {"Gold", dust, "", 0}}, "Coin", 60),
             "CHEST_REWARD 0=2 1=Volcano 2=1210 3=Wood 4=Damage 5=Cinder 6=17 7=Gold 8=NA 9=NA 10=NA 11=Coin 12=60 "
             "15=Source|60|500||NS|0|20||NS|0|1210||NS|0|35");
}

// A fault in a handler would fail this test, though it would not reach the raiser.
TEST(AnalyticsEmptyGame, RowsNeedNoSaveNoMatchAndNoWholePayload) {
  // No fixture here: nothing is saved, no match is set up, and the counts in the rows read 0.
  TestGame game;
  game.Launch();
  game.Step();
  game.GetEngine().SetPaused(true);
  EXPECT_EQ(Texts(LastRow().begin(), LastRow().begin() + 4), (Texts{"APP_PAUSE_STATUS", "True", "NA", "Startup"}));
  EXPECT_TRUE(LastRow()[15].starts_with("0|0|"));
  EXPECT_EQ(LastRow()[16], "NS|0|0||NS|0|0||NS|0|0||NS|0|0");
  EXPECT_EQ(LastRow()[17], "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
  EXPECT_ROW(STORE_CLICK(), "STORE_CLICK 0=STORE_CLICK 13=False|Is_Forced_FTUE|0");

  const auto stray = std::make_shared<Card>();
  // An index far beyond the collection, so looking up the card's item must fail gently, as with
  // the null card beside it.
  stray->itemDataIndex = 999;
  const CardList cards = {nullptr, stray};
  Unit unit;
  const OrderedMap<Unit*, int> levels = {{nullptr, 1}, {&unit, 1}};
  // The fold over the comma operator raises the events one by one, from left to right.
  const auto raiseAll = [](const auto&... events) { (EventManager::Raise(events), ...); };
  raiseAll(INVENTORY_CLICK(nullptr, 0), PVP_MATCHMAKING_COMPLETE(nullptr, nullptr, 0, ""),
           PVP_MATCH_START(cards, {}, "", 0), PVP_MATCH_COMPLETED(true, levels, levels, 0, 0, 0, "", {}, {}, cards, {}),
           PVP_UNIT_MERGE("", "", "", true, ""), PVP_BOOSTER_USE("", nullptr, 0), PVP_BOOSTER_WALLET("", nullptr),
           CMP_MATCH_START("", "", "", 0, cards, 0), CMP_MATCH_COMPLETE("", "", "", true, levels, {}, 0, 0, {}),
           CMP_MATCH_REWARD("", true, {Reward()}, 1), UNIT_CARD_SWAP(nullptr, nullptr, true, true),
           UNIT_LEVEL_UP(nullptr, 0, cards), UNIT_RANK_UP(stray, 0, 0), BOOSTER_BUY(nullptr, 0, true),
           PROGRESSION_REWARD(0, "", 0, {}), CHEST_REWARD(0, 0, {}, "", 0), TutorialStepCompleteEvent(-1));
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

TEST_F(AnalyticsRows, AFaultInAHandlerDoesNotReachTheRaiser) {
  // Without any tables, the look-up of a selected card's rank fails inside the handler. The event
  // system catches that and counts it once.
  CardsUpgradeConfig emptyTables;
  EXPECT_NO_THROW(EventManager::Raise(INVENTORY_CLICK(&emptyTables, 0)));
  EXPECT_EQ(Faults::Count(), 1);
  // The fault was expected, so it is cleared rather than left in the shared count.
  Faults::Forget();
}
