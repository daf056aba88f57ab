/*
 * Checks boosters, the restock perk and the tips that customers offer. Charges and time windows
 * live in shared assets, which the tests shrink or replace so that a limit is reached within a few
 * servings or seconds. Effects are read from the cells, the score and captured events.
 */
#include "board/boosters/booster_inventory.h"
#include "gridmatch/boosters/consumer_booster_manager.h"
#include "gridmatch/boosters/perks_manager.h"
#include "gridmatch/cook_off.h"

namespace {
TEST(Powers, ServingChargesTheBoosterWhichFiresInItsOwnTurnOnly) {
  CookOff game;
  Assets::Get<BoosterItemData>("order/powers/GoldenTouch").maxChargeAmount = 2;
  Overheard<BoosterUsed_Event> used;
  game.Start();
  for (int i = 0; i < 2; ++i) {
    // The charge is 0 and then 1 of 2 at these attempts, so neither fires the booster.
    EventManager::Raise(ActivateBooster_Event(true));
    game.PlateFries();
    game.Serve(0);
  }
  // The rival's booster is full, but it is the player's turn, so it must not fire either.
  game.record.opponentBooster->SetCurrentCharge(2);
  EventManager::Raise(ActivateBooster_Event(false));
  EXPECT_EQ(used.Times(), 0);

  game.Wait(0.2f);
  game.Tap("GoldenButton");
  for (const Ref<GridCell>& cell : game.director->grid->cells) {
    EXPECT_EQ(cell->HavePremiumIngredient(), cell->IsPlayerCell());
  }
  EXPECT_EQ(game.record.playerBooster->CurrentCharge(), 0);
}

TEST(Powers, APerkHoldsUpItsCookUntilItIsDoneOrTheTurnEnds) {
  CookOff game;
  Overheard<PerkUsed_Event> used;
  game.Start();
  game.Tap("RestockButton");
  game.Tap("RestockButton");
  game.Pick("Bun");
  EXPECT_EQ(game.BusyPlates(), 0);
  ASSERT_TRUE(game.WaitUntil([&] { return !game.record.isPerkActive; }));
  game.Pick("Bun");
  EXPECT_EQ(game.BusyPlates(), 1);

  game.Tap("RestockButton");
  // The turn changes while the second restock is under way, which ends it, and the button does
  // nothing after that. The one use counted below is the first restock.
  game.director->OnChangeTurn();
  EventManager::Raise(PerkButton_Event("Restock", true));
  EXPECT_FALSE(game.record.isPerkActive);
  game.Wait(3);
  EXPECT_EQ(used.Times(), 1);
}

TEST(Powers, EachWindowOffersOneTipWhichShrinksWithTheWait) {
  CookOff game;
  game.rules.miniBoosterSettings->timeSpans = {{0, 20}, {25, 40}};
  Overheard<CustomerWithMiniBoosterAppear_Event> offers;
  game.Start();
  ASSERT_EQ(offers.Times(), 1);
  game.PlateFries();
  game.WaitUntil([&] { return game.record.matchTimer > 15.5; }, 20);
  game.Serve(0);
  // The tip of 20 has shrunk to half by the time of serving, so the fries pay 15 + 10.
  EXPECT_EQ(game.record.playerScore, 15 + 20 / 2);
  EXPECT_EQ(offers.Times(), 1);
  // This passes 25 s, where the second window opens and brings the second offer.
  game.Wait(16);
  EXPECT_EQ(offers.Times(), 2);
}

TEST(Powers, WindowsAreSetForAMatchAlreadyStartedAndAnEmptyListOffersNothing) {
  CookOff game;
  MiniBoosterSettings& windows = *game.rules.miniBoosterSettings;
  windows.timeSpans = {{10, 30}, {20, 40}};
  // The manager spawned below finds the match already running and has to prepare the windows
  // itself.
  game.record.state = MatchmakingState::StartedMatch;
  game.Spawn(
      "name: Minis\nMiniBoosterManager: {runtimeMatchData: order/match/record, gameDifficultyManger: "
      "order/match/difficulty}");
  game.Step();
  EXPECT_TRUE(windows.CanPlayerUseMiniBooster(25));
  // Second 25 lies in both windows and uses up both, so 35 is refused to the player. The opponent
  // has a separate count, and 35 lies in the second window alone.
  EXPECT_EQ(windows.noPlayerBoosterUsed, 2);
  EXPECT_FALSE(windows.CanPlayerUseMiniBooster(35));
  EXPECT_TRUE(windows.CanOpponentUseMiniBooster(35));
  EXPECT_EQ(windows.noOpponentBoosterUsed, 1);

  // The window is open throughout, but with no boosters to choose from the fries pay their plain
  // 15.
  windows.timeSpans = {{0, 100}};
  Assets::Get<BoosterContainer>("order/powers/minis").boosters.clear();
  game.Start();
  EXPECT_FALSE(Sight::Shows("Tip!"));
  game.PlateFries();
  game.Serve(0);
  EXPECT_EQ(game.record.playerScore, 15);
}
}  // namespace
