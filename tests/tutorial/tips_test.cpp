/*
 * Checks when a battle tip greets the player after a lost match: on the second loss in a row, one
 * panel at a time, and not after a campaign battle. The tests write the lose streak into the
 * profile by hand, then lose a real match on top of it.
 */
#include "campaign/campaign_manager.h"
#include "campaign/progress_game.h"
#include "core/profile/profile.h"
#include "playtest/auto_campaign.h"
#include "playtest/match_player.h"
#include "support/test_match.h"
#include "tutorial/tips/tips_manager.h"

namespace {
int TipsShowing() { return Count(FindAllInScene<TipPanel>()); }

Wallet& Stats() { return Assets::Get<ProfileData>("profile").PlayerStats(); }

TEST(Tips, OneMeetsThePlayerAfterTheSecondLossInARow) {
  TestMatch game;
  // One loss is already on record, so the match lost below makes it two.
  Stats().Set(ProfileDataFields::CurrentLoseStreak, 1);
  game.match->EndMatch(false);
  game.Run("tap Continue\nexpect \"Battle tip\" 15");

  const Ref<TipsManager> tips = FindInScene<TipsManager>();
  for (int again = 0; again < 10; ++again) tips->ShowTip();
  EXPECT_EQ(TipsShowing(), 1);
  game.Run("wait 0.5\ntap CloseTip");
  EXPECT_EQ(TipsShowing(), 0);
  EXPECT_FALSE(tips->background->IsActive());

  CampaignManager::Instance->lastMatchWasCampaign = true;
  tips->ShowTip();
  CampaignManager::Instance->lastMatchWasCampaign = false;
  // The expectation at the end covers both calls: one after a campaign match, one with a streak of
  // just 1.
  Stats().Set(ProfileDataFields::CurrentLoseStreak, 1);
  tips->ShowTip();
  EXPECT_EQ(TipsShowing(), 0);
}
TEST(Tips, NoneAfterACampaignBattle) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  Stats().Set(ProfileDataFields::CurrentLoseStreak, 3);
  MatchPlayer player(game);
  ASSERT_TRUE(EnterCampaignBattle(game, player));
  game.Wait(2);
  BaseMatchManager::Instance->EndMatch(false);
  game.Run("tap \"Continue\"\nwait 10");
  EXPECT_EQ(Scenes::ActiveName(), "Main-UI");
  EXPECT_EQ(TipsShowing(), 0);
}
}  // namespace
