/*
 * Runs whole matches and checks turns, clock, pauses, bots, difficulty rows and the two score and
 * wallet headers. The match tests change shared rules, bot profiles or the item factory before
 * Start, let game time pass, and then read the result from the match record, the log or captured
 * events. Where a bot's behaviour is tested, the items it is dealt and the orders it gets are
 * fixed, so that its choices lead to a known score or event. The header tests need no match and
 * spawn a small scene on a plain TestGame.
 */
#include "board/boosters/booster_inventory.h"
#include "board/match_flow_events.h"
#include "core/profile/profile.h"
#include "core/sound/sounds_master.h"
#include "gridmatch/boosters/perks_manager.h"
#include "gridmatch/bots/bot_ai_profile.h"
#include "gridmatch/cook_off.h"
#include "gridmatch/customers/order_events.h"
#include "gridmatch/match/turn_counter.h"
#include "gridmatch/recipes/recipe_events.h"

namespace {
// Deals one item only.
struct OneItemField : IIngredientFactory {
  explicit OneItemField(std::string item) : item(std::move(item)) {}
  // The cell is ignored, so restocking brings the same item again.
  IngredientData* GenerateIngredient(Ref<GridCell>) override { return CookOff::Item(item); }
  void Init() override {}

  const std::string item;
};

// A whole order by taps, worth 25 + 20 + 5 for the burger, 15 for the fries and 8 for the juice.
void CookAFullMeal(CookOff& game) {
  // The bun takes the first plate and the berry the second, from where the tap sends it to the
  // juicer. Plating the fries gives the patty and the juice time to finish. The cheese has to wait
  // until the patty is on the bun.
  game.Pick("Bun", true);
  game.Pick("Patty");
  game.Pick("Berry");
  game.Press("Plates/Plate1");
  game.PlateFries();
  game.Press("Grill/Spot0");
  game.Pick("Cheese");
  game.Press("Juicer");
  game.Serve(1);
}

// The parameter is the name of the rival, which is handed to Start.
class AgainstRival : public testing::TestWithParam<const char*> {};

TEST_P(AgainstRival, AMatchPlayedByTapsEndsWithTheRightScores) {
  CookOff game;
  game.rules.TurnTime = 15;
  game.nextOrder = {"Burger", "Fries", "Juice"};
  game.setup.SetIngredientManager(std::make_shared<OneItemField>("Potato"));
  // Boosters are off so that the chef's score comes from plain potatoes alone.
  Assets::Get<BotAIProfile>("order/match/chef").useBoosters = false;
  game.Start(GetParam());
  CookAFullMeal(game);
  // The full meal is 50 for the burger, 15 for the fries and 8 for the juice.
  EXPECT_EQ(game.record.playerScore, 73);

  // The rival has two orders that its potatoes can fill, and no more after them.
  game.rivalKitchen->consumers[0]->SetOrder(game.Order({"Fries"}));
  game.rivalKitchen->consumers[1]->SetOrder(game.Order({"Fries"}));
  game.rivalKitchen->consumers[2]->SetOrder(game.Order({"Burger"}));
  // Customers who get their fries ask for burgers next, which potatoes cannot make, so the rival
  // stops at 2 x 15 = 30.
  game.nextOrder = {"Burger"};
  game.Expect("VICTORY", 40);
  game.Expect("73 : 30");
}

INSTANTIATE_TEST_SUITE_P(CookOff, AgainstRival, testing::Values("Apprentice", "Chef"));

TEST(OrderMatch, TheChefMakesEveryDishAndCooksNoMoreThanItNeeds) {
  CookOff game;
  game.rules.FirstPlayer = FirstPlayer::Opponent;
  // Long times keep orders from expiring and food from burning during the 90 s, so nothing has to
  // be cooked twice.
  for (IngredientData* item : game.setup.IngredientsData) item->time = item->overPreparationTime = 500;
  BotAIProfile& chef = Assets::Get<BotAIProfile>("order/match/chef");
  chef.useBoosters = false;
  chef.perksTimespans = {{{0, 0}, {0, 100}}};
  game.rules.MaxNoCustomers = 1;
  game.nextOrder = {"Burger", "Fries", "Juice"};
  game.Start("Chef");
  const Ref<Consumer> customer = game.rivalKitchen->consumers.at(0);
  // Once the first order is complete the customer can no longer be served, which keeps later
  // orders out of the score.
  customer->OnOrderComplete.Add(customer, [=] { customer->SetInteractable(false); });
  int cooked = 0;
  for (const auto& station : game.rivalKitchen->ingredientPreparators)
    station->OnDataSet.Add(customer, [&] { ++cooked; });
  game.Wait(90);
  EXPECT_EQ(game.record.opponentScore, 10 + 20 + 5 + 15 + 8);
  // The patty and the potato are the two items cooked. The juice comes from a recipe station,
  // which is not counted here.
  EXPECT_EQ(cooked, 2);
}

// The apprentice's customers all want burgers. From potatoes alone it makes fries that nobody has
// ordered; from buns alone, burgers that no patty on its cells can finish; berries it never takes.
// After 20 s there is nothing left on its cells that it can use.
void FillTheApprenticesPlates(CookOff& game, const char* item) {
  // The rival moves first, so the 20 s are spent by the apprentice and not by the idle player.
  game.rules.FirstPlayer = FirstPlayer::Opponent;
  game.nextOrder = {"Burger"};
  game.setup.SetIngredientManager(std::make_shared<OneItemField>(item));
  game.Start();
  game.Wait(20);
}

TEST(OrderMatch, TheApprenticeClearsAwayADishThatNobodyOrdered) {
  CookOff game;
  FillTheApprenticesPlates(game, "Potato");
  // Listening starts after the plates are filled, so the discard has to come in the next 5 s.
  Overheard<RecipeDiscard_Event> discarded;
  game.Wait(5);
  EXPECT_GT(discarded.Times(), 0);
}

class StuckApprentice : public testing::TestWithParam<const char*> {};

TEST_P(StuckApprentice, RestocksItsCells) {
  CookOff game;
  FillTheApprenticesPlates(game, GetParam());
  Overheard<PerkUsed_Event> perks;
  game.Wait(5);
  // This has to be an ASSERT, because the next line reads the first event.
  ASSERT_GT(perks.Times(), 0);
  EXPECT_FALSE(perks.events[0].isPlayerPerk);
}

// Potatoes are left out because the apprentice can make fries from them, which it discards
// instead.
INSTANTIATE_TEST_SUITE_P(OrderMatch, StuckApprentice, testing::Values("Bun", "Berry"));

TEST(OrderMatch, TheApprenticeServesAnOrderThatComesRoundToWhatItHasMade) {
  CookOff game;
  FillTheApprenticesPlates(game, "Potato");
  // The fries were plated before anybody wanted them, so 4 s are enough to serve them for 15.
  game.rivalKitchen->consumers[0]->SetOrder(game.Order({"Fries"}));
  game.Wait(4);
  EXPECT_EQ(game.record.opponentScore, 15);
}

TEST(OrderMatch, TwoRoundsAreFourTurnsAndThenEverythingStops) {
  CookOff game;
  game.rules.TurnTime = 5;
  game.rules.NoRounds = 2;
  Overheard<EndMatch_Event> ends;
  game.Start();
  // The offset puts the checks at 0.2, 5.2, 10.2 and 15.2 s, just after each turn begins. Two
  // turns make a round, so turns 2 and 3 belong to round 1.
  game.Wait(0.2f);
  for (const auto& [turn, round] : {std::pair(0, 0), {1, 0}, {2, 1}, {3, 1}}) {
    EXPECT_EQ(game.record.currentTurn, turn);
    EXPECT_EQ(game.record.currentRound, round);
    EXPECT_EQ(game.record.isMyTurn, turn % 2 == 0);
    EXPECT_EQ(game.kitchen->Player->IsActive(), turn % 2 == 0);
    EXPECT_NE(game.rivalKitchen->Player->IsActive(), turn % 2 == 0);
    EXPECT_EQ(ends.Times(), 0);
    game.Wait(5);
  }
  // The match is over by now, at 20.2 s. Customers must not lose patience in the 40 s that follow,
  // and the clock must stay at 4 x 5 = 20.
  Overheard<OrderExpired_Event> expired;
  game.Wait(40);
  EXPECT_EQ(game.record.state, MatchmakingState::MatchOver);
  EXPECT_NEAR(game.record.matchTimer, 20, 0.1);
  EXPECT_EQ(ends.Times(), 1);
  EXPECT_EQ(expired.Times(), 0);
  EXPECT_FALSE(game.kitchen->Player->IsActive() || game.rivalKitchen->Player->IsActive());

  game.Tap("PlayAgain");
  game.Tap("PlayChef");
  game.Expect("Round 1 of 2");
  // Playing again must not leave a second SoundsMaster beside the first.
  EXPECT_EQ(FindAllInScene<SoundsMaster>().size(), 1u);
}

TEST(OrderMatch, TheClockHeedsTheMultiplierAndEveryPause) {
  CookOff game;
  game.Start();
  // Raises the event first and then measures how far the match clock moves in one second; rounding
  // absorbs the uneven length of frames.
  const auto secondsGained = [&](const GameEvent& event) {
    EventManager::Raise(event);
    const double before = game.record.matchTimer;
    game.Wait(1);
    return RoundToInt(game.record.matchTimer - before);
  };
  EXPECT_EQ(secondsGained(ChangeTimeMultiplier_Event(0)), 0);
  EXPECT_EQ(secondsGained(ChangeTimeMultiplier_Event(3)), 3);
  // A negative multiplier is ignored and the 3 stays in force.
  EXPECT_EQ(secondsGained(ChangeTimeMultiplier_Event(-1)), 3);
  EXPECT_EQ(secondsGained(RequestForPause_Event(1, true)), 0);
  EXPECT_EQ(secondsGained(RequestForPause_Event(2, false)), 0);
  // Pause 2 still holds the clock after pause 1 is lifted. When both are gone, the clock runs at 3
  // again.
  EXPECT_EQ(secondsGained(RequestForResume_Event(1, true)), 0);
  game.Pick("Bun");
  EXPECT_EQ(game.BusyPlates(), 0);
  EXPECT_EQ(secondsGained(RequestForResume_Event(2, false)), 3);
}

TEST(OrderMatch, OnlineTheRemoteTurnLastsUntilItIsHandedBack) {
  CookOff game;
  game.record.isOnline = true;
  game.rules.TurnTime = 2;
  LogCapture log;
  game.Start();
  game.Wait(10);
  game.Pick("Bun");
  EXPECT_TRUE(log.Has("[NetworkHuman] Active") && log.Has("[LocalHuman] Cannot select cell. Not your turn"));
  // With turns of 2 s, the first ends on time, but the remote one is still running after 10 s.
  EXPECT_EQ(game.record.currentTurn, 1);
  game.director->SetCurrentPlayer(true);
  game.Pick("Bun");
  EXPECT_EQ(game.BusyPlates(), 1);
}

TEST(OrderMatch, AStartBetweenEnableAndStartSetsUpOnce) {
  CookOff game;
  LogCapture log;
  // Starts the match from the scene-loaded callback, before the first steps, so two paths could
  // each set it up. A second set-up would log twice and add more cells to the 16.
  Scenes::onLoaded.Add(&game.record, [&] { game.record.SetState(MatchmakingState::StartedMatch); });
  game.Open();
  game.Step(5);
  EXPECT_EQ(log.Count("[MatchManager] Match started"), 1);
  EXPECT_EQ(game.director->grid->object->ChildCount(), 16);
}

TEST(OrderMatch, PlaysWithNoModifierBoosterPerkOrDifficultyRow) {
  CookOff game;
  game.setup.matchModifier = nullptr;
  game.difficulty.currentVariationSettings = nullptr;
  Assets::Get<BoosterInventory>("order/powers/inventory").items.clear();
  LogCapture log;
  game.Start("Chef");
  game.Tap("RestockButton");
  EXPECT_TRUE(log.Has("[PerksManager] perk not found"));
  game.Wait(61);
  // Round 1 means that two turns have passed, so play goes on with these settings gone.
  EXPECT_EQ(game.record.currentRound, 1);
}

TEST(OrderMatch, PlaysWithNoBotProfileAndTurnsOfNoTime) {
  CookOff game;
  game.rules.TurnTime = game.rules.NoRounds = 0;
  game.Open();
  // The profiles hang on the director's bot, so they can be cleared only after Open, and must be
  // gone before Start picks one.
  const_cast<BotProfileFactory&>(*Template<BotProfileFactory>(game.director->botPlayer)).easyProfiles.clear();
  game.Start("Chef");
  const int turn = game.record.currentTurn;
  game.Step(10);
  // A turn of no time ends on the next step, so ten steps make ten turns, and zero rounds do not
  // end the match.
  EXPECT_EQ(game.record.currentTurn, turn + 10);
  EXPECT_EQ(game.director->turnCounter->Turn(), 0);
}

TEST(OrderMatch, TheDifficultyRowFollowsTheCountsAndTrimsTheCustomers) {
  CookOff game;
  GameDifficultyManger::DifficultyVariationItem novice, never, expert;
  novice.UseMatchCount = expert.UseMatchCount = true;
  novice.MatchRange = {0, 10};
  expert.MatchRange = {10, 20};
  never.MaxNoCustomers = 2;
  game.difficulty.difficultyVariation = {&novice, &expert, &never, &game.rules};
  // The upper end of a range is excluded: 9 matches give row 0, 10 give row 1, and 20 fit neither
  // range. The trophies then decide, with 0 giving row 3 and -1 giving row 2.
  for (const auto& [trophies, matches, row] : {std::tuple(0, 9, 0), {0, 10, 1}, {0, 20, 3}, {-1, 20, 2}}) {
    game.difficulty.SetCurrentVariation(trophies, matches);
    EXPECT_EQ(game.difficulty.GetCurrentSettingsIndex(), row);
  }
  // Four rows make 0 to 3 the valid indexes; these two lie just outside.
  EXPECT_FALSE(game.difficulty.SetCurrentSettings(-1));
  EXPECT_FALSE(game.difficulty.SetCurrentSettings(4));
  game.Open();
  EXPECT_EQ(game.kitchen->consumers.size(), 3u);
  // Row 2 allows two customers, so choosing it with the scene open removes one of the three.
  EXPECT_TRUE(game.difficulty.SetCurrentSettings(2));
  EXPECT_EQ(game.kitchen->consumers.size(), 2u);
  EXPECT_FALSE(FindObject("Goblin"));
}

TEST(ExampleScreens, TheMatchHeaderShowsTheScoresOfItsStart) {
  TestGame game;
  RuntimeMatchData& record = Assets::Get<RuntimeMatchData>("order/match/record");
  record.SetPlayerScore(12);
  record.SetOpponentScore(7);
  game.Spawn(
      "name: Header\n"
      "UIProfilesMatch: {data: order/match/record, playerName: ./Names, opponentName: ./Names, playerScore: ./Mine, "
      "opponentScore: ./Theirs}\n"
      "children: [{name: Names, Label: {}}, {name: Mine, Label: {}}, {name: Theirs, Label: {}}]");
  game.Step();
  // The header has already read its scores, so this change must not show.
  record.SetPlayerScore(20);
  game.Step();
  EXPECT_EQ(FindObject("Header/Mine")->GetComponent<Label>()->text, "12");
  EXPECT_EQ(FindObject("Header/Theirs")->GetComponent<Label>()->text, "7");
}

TEST(ExampleScreens, TheProfileHeaderFollowsTheWalletWhileEnabled) {
  TestGame game;
  const Ref<SceneObject> header =
      game.Spawn("{name: Header, Label: {}, 'Zv::Tilrun::Example::UIProfile': {data: profile, premiumLabel: .}}");
  Wallet& wallet = Assets::Get<ProfileData>("profile").Currencies();
  wallet.Set(CurrenciesDataFields::Gems, 7);
  header->SetActive(false);
  // The label changes without a step while the header is enabled; disabled, it must keep the 7.
  wallet.Set(CurrenciesDataFields::Gems, 9);
  EXPECT_EQ(header->GetComponent<Label>()->text, "Premium: 7");
}
}  // namespace
