#include "board/runtime_match_data.h"
#include "campaign/campaign_manager.h"
#include "campaign/model/campaign_node.h"
#include "core/tutorial_data.h"
#include "support/campaign_map.h"
#include "tutorial/menu_game.h"

namespace {
struct LostBattle {
  // Where the run resumes, and the step during which the battle is lost.
  int resumeAt;
  int lostAt;
  int node;
  // What the battle says when it is given again.
  std::string lesson;
};

class LessonRetry : public testing::TestWithParam<LostBattle> {};

INSTANTIATE_TEST_SUITE_P(Battles, LessonRetry,
                         testing::Values(LostBattle{0, 4, 0, "Summoning Dragons"},
                                         LostBattle{12, 17, 1, "Attack System"}, LostBattle{33, 35, 2, ""}));

// The player only does what the hand shows, and finds himself in the lost battle again.
TEST_P(LessonRetry, TheHandLeadsBackIntoALostBattle) {
  const LostBattle lost = GetParam();
  MenuGame game{lost.resumeAt};
  for (int node = lost.node; node < 3; ++node) game.SetNodeWon(node, false);
  game.PlayTo(lost.lostAt);
  ASSERT_TRUE(game.WaitUntil([] { return MatchPlayer::InMatch(); }));
  game.Wait(2);
  game.Side().TakeDamage(game.Side().castleHealth);
  game.Run("tap \"Continue\"");
  ASSERT_TRUE(game.WaitUntil([] { return Scenes::ActiveName() == "Main-UI"; }));
  ASSERT_TRUE(game.WaitForHand());
  // The lost battle earned no star on the map.
  EXPECT_EQ(StarsOnMap(lost.node + 1), 0);

  game.TapHand();
  game.TapHand();
  ASSERT_TRUE(game.WaitUntil([] { return Scenes::ActiveName() == "Campaign"; }));
  const auto& node = Assets::Get<Campaign_Node>(fmt::format("campaign/chapter1/node{}", lost.node));
  EXPECT_EQ(CampaignManager::Instance->selectedNode, &node);
  if (!lost.lesson.empty()) game.Expect(lost.lesson);
}

// A replay plays the tutorial on a record of its own, while the saved one stays completed. The
// menu after its battle is the graduate's, with no hand and no tab forced open.
TEST(LessonRetryInAReplay, LeavesTheMenuAlone) {
  MenuGame game{0};
  game.SetNodeWon(0, false);
  game.PlayTo(4);
  ASSERT_TRUE(game.WaitUntil([] { return MatchPlayer::InMatch(); }));
  auto saved = std::make_shared<TutorialData>();
  saved->completed = true;
  Assets::Get<RuntimeMatchData>("runtime_match_data").tutorialData = saved;
  game.Wait(2);
  game.Side().TakeDamage(game.Side().castleHealth);
  game.Run("tap \"Continue\"");
  ASSERT_TRUE(game.WaitUntil([] { return Scenes::ActiveName() == "Main-UI"; }));
  game.Wait(5);
  EXPECT_FALSE(Sight::IsVisible(FindObject("TutorialHand")));
}

TEST(LessonRetryAfterWin, TheMenuLeavesTheHandToTheLessons) {
  MenuGame game{12};
  game.Wait(3);
  // The campaign screen's own lesson speaks first, and the hand stays off the map until it has.
  EXPECT_FALSE(Sight::IsVisible(FindObject("TutorialHand")));
}
}  // namespace
