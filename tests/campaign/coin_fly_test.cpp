/*
 * Plays match results and coin trails into the main menu and checks when the wallet and the
 * trophies are credited. FlyGame returns from another scene with a result pending;
 * CoinTrophyManager then pays it through a timed animation, so the tests wait between steps and
 * read the totals. The last two tests cover reward panels and the daily calendar, whose days open
 * by the clock.
 */
#include "battle/match/match_events.h"
#include "campaign/progress_game.h"
#include "campaign/rewards/coin_trophy_manager.h"
#include "campaign/rewards/daily_rewards.h"
#include "campaign/rewards/reward_panel.h"
#include "core/ui/popup_events.h"

namespace {
// A menu with no coins or trophies, and no milestone to open the ladder.
class FlyGame : public ProgressGame {
 public:
  // The milestones are cleared through the base class's hook because the menu is built from them
  // before this body runs.
  explicit FlyGame(const SaveFolder& save)
      : ProgressGame(save, [] { Assets::Get<ProgressionSystem>("ladder").milestones.clear(); }) {
    // This also wipes coins loaded from the save, so a later run that checks what was kept has to
    // use ProgressGame instead.
    SetCoins(0);
    CoinTrophyManager::Instance->OnCompleted.Add([this] { ++completed; });
  }

  void ReturnFromMatch(int trophies, int coins) {
    OpenScene("Gallery");
    EventManager::Raise(ShowEndScreen_Event(trophies > 0, trophies, coins));
    // The flag is set while the other scene is still open, so that the fly may begin once the menu
    // is back.
    CoinTrophyManager::Instance->canStart = true;
    OpenScene("Main-UI");
  }

  // Finished flies. One that carries nothing is counted too.
  int completed = 0;
};

TEST(CoinFly, CreditsAMatchOnceWhenTheMenuIsBackAndTheLadderClosed) {
  const SaveFolder save("graduate");
  FlyGame game(save);
  game.ReturnFromMatch(30, 50);
  game.Wait(0.5f);
  game.LadderScreen()->ShowPanel();
  game.Wait(5);
  // More than five seconds have passed on the menu, but the open ladder holds the fly back and
  // nothing is paid yet.
  EXPECT_EQ(game.Coins() + game.Trophies(), 0);
  game.Tap("LadderClose");
  game.Wait(4);
  // Coming back to the menu a second time must not pay the same match again.
  game.OpenScene("Main-UI");
  game.Wait(5);
  EXPECT_EQ(game.Coins(), 50);
  EXPECT_EQ(game.Trophies(), 30);
  EXPECT_EQ(game.completed, 1);

  // A loss brings coins only, and a campaign match a fly with nothing in it.
  game.ReturnFromMatch(-12, 50);
  game.Wait(4);
  game.ReturnFromMatch(0, 0);
  game.Wait(4);
  EXPECT_EQ(game.Coins(), 100);
  EXPECT_EQ(game.Trophies(), 30);
  EXPECT_EQ(game.completed, 3);
}

TEST(CoinFly, OverlappingFliesEachPayTheirOwn) {
  const SaveFolder save("graduate");
  FlyGame game(save);
  int rounds = 0;
  // The second fly starts 0.2, 1.2 or 2 seconds after the menu opens, so it meets the first one at
  // different stages. Each round adds 50 + 200 = 250 coins and 20 trophies, whichever stage that
  // is.
  for (const float delay : {0.2f, 1.2f, 2.f}) {
    game.ReturnFromMatch(20, 50);
    game.Wait(delay);
    EventManager::Raise(ShowTrail(0, 200));
    CoinTrophyManager::Instance->StartAnimation();
    game.Wait(7);
    ++rounds;
    EXPECT_EQ(game.Coins(), 250 * rounds);
    EXPECT_EQ(game.Trophies(), 20 * rounds);
  }
}

TEST(CoinFly, WhatIsPendingIsCreditedOnLeavingTheMenuAndOnQuitting) {
  const SaveFolder save("graduate");
  InSeparateRun([&] {
    FlyGame game(save);
    game.ReturnFromMatch(30, 50);
    // The wait is too short for the fly to be left to finish; leaving for the Gallery has to
    // credit the rest and hide it.
    game.Wait(1.8f);
    game.OpenScene("Gallery");
    game.Wait(4);
    EXPECT_EQ(game.Coins(), 50);
    EXPECT_EQ(game.Trophies(), 30);
    EXPECT_FALSE(Sight::IsVisible(CoinTrophyManager::Instance->object));
    // Raised as the last act of the run, so only quitting can credit it: 50 + 50 = 100 coins and
    // 30 + 10 = 40 trophies go into the next run.
    EventManager::Raise(ShowEndScreen_Event(true, 10, 50));
  });
  InSeparateRun([&] {
    ProgressGame game(save);
    // Trophies come first, then coins: 40 + 60 = 100 and 100 + 7 = 107, which the third run reads
    // back from the save.
    EventManager::Raise(ShowTrail(60, 7));
    game.Wait(1);
  });
  const ProgressGame game(save);
  EXPECT_EQ(game.Coins(), 107);
  EXPECT_EQ(game.Trophies(), 100);
}

TEST(CoinFly, RewardPanelsPayCoinsAndNothingElse) {
  const SaveFolder save("graduate");
  FlyGame game(save);
  FindInScene<RewardPanel>(true)->ShowPanel({&Assets::Get<RewardType>("rewards/booster"), 3});
  game.Run("tap CollectReward\nwait 2");
  EXPECT_EQ(game.Coins(), 0);

  const RewardBundle bundle{.RewardItems = {{&Assets::Get<RewardType>("rewards/coins"), 500}}};
  Popups::Show("Reward", bundle);
  game.Run("expect \" 500 COINS \"\ntap Awesome\nwait 2");
  EXPECT_EQ(game.Coins(), 500);
  Popups::Show("Reward", bundle);
  // Leaving the popup with the back key pays just as its button does, so the total goes from 500
  // to 1000.
  game.Run("wait 1\nback\nwait 2");
  EXPECT_EQ(game.Coins(), 1000);
}

TEST(DailyRewards, DaysOpenFromTheFirstClaimAndRestartAfterAnAbsence) {
  TestGame game;
  DailyRewardData calendar;
  calendar.dailyRewards.resize(6);
  // The screen is spawned inactive so that the calendar can be assigned before it first runs.
  const Ref<DailyRewardSystem> screen = game.Spawn(
                                                "{name: Calendar, active: false, DailyRewardSystem: {contentParent: ., "
                                                "rewardItemPrefab: test/daily_reward}}")
                                            ->GetComponent<DailyRewardSystem>();
  screen->dailyRewardData = &calendar;
  // Switching the object off and on makes the screen show the calendar's current state; the open
  // days are those whose button can be pressed.
  const auto openDays = [&] {
    screen->object->SetActive(false);
    screen->object->SetActive(true);
    game.Step();
    return std::ranges::count_if(screen->object->GetComponentsInChildren<Button>(),
                                 [](const Ref<Button>& day) { return day->interactable; });
  };
  EXPECT_EQ(openDays(), 1);

  calendar.data.firstClaimedRewardDate = Clock::ServerNow().ToString();
  screen->object->GetComponentInChildren<UIDailyRewardItem>()->OnClick();
  Clock::Advance({3 * kTicksPerDay});
  EXPECT_EQ(openDays(), 4);
  calendar.shouldRestartAfterDays = true;
  // Three days have passed since the claim. A limit of 3 is not yet exceeded and 4 days stay open,
  // while a limit of 2 is, and the calendar starts again with 1.
  calendar.restartAfterDays = 3;
  EXPECT_EQ(openDays(), 4);
  calendar.restartAfterDays = 2;
  EXPECT_EQ(openDays(), 1);
}
}  // namespace
