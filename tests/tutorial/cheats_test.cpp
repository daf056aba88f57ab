/*
 * Taps the cheats as a tester would and checks that the game can go on afterwards. OpenCheats
 * brings up the panel, and the tests then press its buttons by their labels in the menu, in a
 * lesson or in a battle. What matters most is what a cheat leaves behind: wallets and chapters,
 * the clock, the guide's messages, and the step at which the tutorial resumes. The last test
 * floods a battle by an event instead of the panel.
 */
#include "battle/bots/opponent_ai.h"
#include "battle/bots/opponent_ai_new.h"
#include "board/runtime_match_data.h"
#include "campaign/model/campaign_config.h"
#include "campaign/progress_game.h"
#include "support/test_match.h"
#include "tutorial/cheats/game_cheats.h"
#include "tutorial/menu_game.h"
#include "tutorial/stress_test_event.h"
#include "tutorial/tutorial_overlay.h"
#include "tutorial/tutorial_system.h"

namespace {
// Expects the button to be hidden at first and shows it before tapping, so calling this twice in
// one scene would fail the check.
Ref<GameCheats> OpenCheats(Pilot& game) {
  const Ref<GameCheats> cheats = FindInScene<GameCheats>();
  EXPECT_FALSE(cheats->cheatsButton->IsActive());
  cheats->cheatsButton->SetActive(true);
  game.Run("tap CheatsButton\nwait 0.5");
  return cheats;
}

TEST(Cheats, TheMenuPageFillsTheWalletsAndOpensTheCampaign) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  const int coins = game.Coins();
  const int cards = Count(*game.collection.inventory);
  OpenCheats(game);
  game.Run(R"(tap "-100 trophies"
              tap "+10000 coins"
              tap "Materials"
              tap "All dragons"
              tap "Chapters"
              wait 0.5
              tap "Unlock all"
              tap "Complete 1")");
  EXPECT_EQ(game.Trophies(), 0);
  EXPECT_EQ(game.Coins(), coins + 10000);
  EXPECT_EQ(game.collection.materials->back(), 100);
  // "All dragons" adds one card for each item of the collection, on top of those already owned.
  EXPECT_EQ(Count(*game.collection.inventory), cards + Count(game.collection.items));
  EXPECT_TRUE(Assets::Get<Campaign_Config>("campaign/chapter1/chapter").SaveData->completed);
  EXPECT_TRUE(Assets::Get<Campaign_Config>("campaign/chapter2/chapter").SaveData->unlocked);
}

TEST(Cheats, LeavingInTheMiddleOfALessonTakesItsMessageAway) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  OpenCheats(game);
  game.Tap("\"Replay duel\"");
  // Looks the canvas up at each call, so the same check serves in the battle and again after the
  // change to the menu.
  const auto guideShows = [] { return Sight::IsVisible(TutorialCommonCanvas::Instance->object); };
  ASSERT_TRUE(game.WaitUntil(guideShows));
  game.Run("tap CheatsButton\ntap \"To the menu\"");
  ASSERT_TRUE(game.WaitUntil([] { return Scenes::ActiveName() == "Main-UI"; }));
  EXPECT_FALSE(guideShows());
}

TEST(Cheats, ASkipEndsAReplayAndLeavesNothingOfIt) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  const Ref<GameCheats> cheats = OpenCheats(game);
  game.Tap("\"Replay duel\"");
  EXPECT_EQ(cheats->tutorialSystem->currentStepIndex, 38);
  ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(BaseMatchManager::Instance); }));
  game.Wait(2);
  // Puts the game in the state of a lesson that has stopped the clock and darkened the screen, so
  // that the skip has both to undo.
  Time::SetScale(0);
  TutorialCommonCanvas::Instance->darkPanel->SetActive(true);

  cheats->lastTutorialStep = 1000;
  cheats->SkipTutorial();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(cheats->tutorialSystem->isPlaying);
  // The tap needs a menu that runs and takes input, which a dark panel left behind would prevent.
  game.Run("wait 3\ntap StoreTab");
}

TEST(Cheats, TheFirstCheckpointOpensTheFirstBattle) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  OpenCheats(game);
  game.Tap("\"Step 0\"");
  game.Expect("Summoning Dragons", 20);
  EXPECT_EQ(Scenes::ActiveName(), "Campaign");
}

// A cheat that ends or leaves a battle of the tutorial leaves a lesson that the menu goes on with.
struct CheatedLesson {
  // The step MenuGame starts from; it also decides which battles count as won.
  int resumeAt;
  // The step to be reached before the cheat is pressed.
  int cheatAt;
  std::string cheat;
  // What the menu says next.
  std::string next;
};

class CheatInLesson : public testing::TestWithParam<CheatedLesson> {};

INSTANTIATE_TEST_SUITE_P(Cheats, CheatInLesson,
                         testing::Values(CheatedLesson{0, 4, "Win now", "Zombies have completely taken over"},
                                         CheatedLesson{12, 17, "To the menu", "Zombies have completely taken over"},
                                         CheatedLesson{12, 17, "Lose now", "Zombies have completely taken over"},
                                         CheatedLesson{37, 40, "Lose now", "Step 4 PvP"},
                                         CheatedLesson{37, 40, "Win now", "As you defeat players and win matches"}));

TEST_P(CheatInLesson, LeavesTheTutorialWhereTheMenuGoesOn) {
  const CheatedLesson lesson = GetParam();
  MenuGame game{lesson.resumeAt};
  // A node counts as won once the start lies 12 steps further for each battle. Starting at 0 wins
  // none; 12 wins node 0 only, as node 1 needs 24; 37 wins all three, as the last needs 36.
  for (int node = 0; node < 3; ++node) game.SetNodeWon(node, lesson.resumeAt >= 12 * (node + 1));
  game.PlayTo(lesson.cheatAt);
  ASSERT_TRUE(game.WaitUntil([] { return MatchPlayer::InMatch(); }));
  game.Wait(1);
  OpenCheats(game);
  game.Tap("\"" + lesson.cheat + "\"");
  // Win and lose bring up a result to be closed, but "To the menu" may show none. Five seconds
  // without "Continue" is therefore no failure.
  if (game.WaitUntil([] { return Sight::Shows("Continue"); }, 5))
    game.Run("tap MatchCheats/Frame/Close\ntap \"Continue\"");
  // The player answers what the guide says, and seeks no battle by himself.
  game.pupil.fights = false;
  game.pupil.PlayUntil([&] { return Sight::Shows(lesson.next); });
}

class CheatedResult : public testing::TestWithParam<bool> {};

TEST_P(CheatedResult, GodModePaysNoMoreThanFullHearts) {
  TestMatch game;
  OpenCheats(game);
  game.Expect("Win Rate: 0%");
  game.Run("tap GodMode\ntap \"Hurt me\"");
  // One below the largest 32-bit int. A reward reckoned from hearts like these would be enormous,
  // so the trophies are checked at the end.
  EXPECT_EQ(game.player->castleHealth, 2147483646);
  Wallet& online = game.match->profile->OnlineData();
  // Only the well-off lose trophies.
  online.Set(OnlineDataFields::Trophies, GetParam() ? 20 : 1400);
  game.Tap(GetParam() ? "\"Win now\"" : "\"Lose now\"");
  game.Run("tap MatchCheats/Frame/Close\ntap Continue\nwait 10");
  // The win adds 30 to 20, and the loss takes 18 from 1400.
  EXPECT_EQ(online.GetInt(OnlineDataFields::Trophies), GetParam() ? 50 : 1382);
}

// Bool runs the test with false for the loss and with true for the win.
INSTANTIATE_TEST_SUITE_P(Cheats, CheatedResult, testing::Bool());

TEST(Cheats, TheDifficultySliderStaysInsideBothBotsLists) {
  TestMatch game({.attackSystem = true});
  const Ref<GameCheats> cheats = OpenCheats(game);
  // Raises the slider's own limit so that 100 can be set at all. The two bots have lists of their
  // own, and for both of them the value must come down to the last entry.
  cheats->botDifficultySlider->maxValue = 100;
  cheats->botDifficultySlider->SetValue(100);
  EXPECT_EQ(game.opponent->opponentAI->difficulty->name, cheats->botConfig->difficulties.back().name);
  game.Expect("Bot difficulty: " + game.opponent->opponentAI_New->configBracket->difficulties.back().name);
}

TEST(StressScene, FloodsBothSidesUntilACastleFalls) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  EventManager::Raise(StressTest_Event());
  game.Wait(5);
  const Ref<BaseMatchManager> match = BaseMatchManager::Instance;
  // Takes both sides, since the event has to fill the player's path and board as well as the
  // opponent's.
  for (const Ref<PlayerManager>& side : {match->player, match->opponent}) {
    EXPECT_GT(side->enemySpawner->EnemyCount(), 30);
    EXPECT_GT(Count(side->Towers()), 6);
  }
  ASSERT_TRUE(game.WaitUntil([&] { return match->matchEnded; }, 60));
  game.Run("tap Continue\nexpect \"Play\"");
}
}  // namespace
