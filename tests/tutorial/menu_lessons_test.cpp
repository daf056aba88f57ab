/*
 * Plays the menu's lessons from saved checkpoints and checks what they leave behind, such as the
 * step reached, the open panel, the cards and the steps announced. A test builds a MenuGame at a
 * step, sets cards, nodes or purse, lets the pupil play or taps for itself, and compares the
 * result. Cards are first set up right after construction, before the hand appears, because their
 * state decides which steps are passed over. The MenuLessons tests play the menu's own steps, and
 * the SpareMenuLessons tests load others from a named folder.
 */
#include "campaign/campaign_manager.h"
#include "campaign/ladder/trophy_pregression_system.h"
#include "campaign/menu/ui_campaign.h"
#include "campaign/model/campaign_node.h"
#include "collection/cards_upgrade_config.h"
#include "collection/player_level_config.h"
#include "core/ui/tabs.h"
#include "core/ui/ui_panel.h"
#include "tutorial/menu_game.h"

namespace {
constexpr char kNoGoingBack[] = "You cannot go back at this stage";

std::string OpenTab() { return FindInScene<UITabMenu>()->currentPanel->object->name; }
bool LadderIsOpen() { return FindInScene<TrophyPregressionSystem>()->isOpen; }
void PlayToScene(MenuGame& game, const std::string& name) {
  game.pupil.PlayUntil([&] { return Scenes::ActiveName() == name; });
}
void TapOver(MenuGame& game, const char* name) { game.TapAt(FindObject(name)->WorldRect().Center()); }
}  // namespace

TEST(MenuLessons, TheHealerIsTrainedJoinsTheCampaignDeckAndIsTakenIntoBattle) {
  MenuGame game(27);
  game.GiveHealerAndTrainers();
  game.PlayTo(27);
  game.Wait(0.5f);
  game.Back();
  game.Expect(kNoGoingBack);
  EXPECT_TRUE(FindObject("TrainingMenu"));

  PlayToScene(game, "Campaign");
  EXPECT_GT(game.healer->SavedData->level, 0);
  // Three cards were added. One above the deck size remains if the graduate owned just a deck,
  // both trainers were spent and the healer was kept.
  EXPECT_EQ(Count(*game.collection.inventory), kDeckSize + 1);
  EXPECT_TRUE(Contains(*game.collection.campaignDeck, game.healer->ID));
  EXPECT_EQ(CampaignManager::Instance->nodeIndex, 2);
  // The save stands at 27, yet 24 to 26 are expected too, so the lesson is taken from its
  // beginning. A multiset keeps duplicates, so a step announced twice fails here.
  EXPECT_EQ(game.announced, (std::multiset{24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}));
  EXPECT_FALSE(game.log.Has("given up"));
}

TEST(MenuLessons, NoTapReachesTheMenuDuringAHandOver) {
  MenuGame game(24);
  game.GiveHealerAndTrainers();
  game.TapHand();
  // The check runs at each game step until step 25 has come and a mask is up, which covers the
  // whole change from one step to the next.
  while (game.CurrentStep() < 25 || !FindObject("MaskCanvas")) {
    ASSERT_FALSE(Sight::PressPoint(FindObject("StoreTab")));
    game.Step();
  }
}

TEST(MenuLessons, WhatWasDoneBeforeQuittingIsNotAskedForAgain) {
  MenuGame game(24);
  game.GiveHealerAndTrainers(0);
  game.healer->SavedData->level = 2;
  game.collection.campaignDeck->front() = game.healer->ID;
  ASSERT_TRUE(game.WaitForHand());
  // The training is already done, so the hand first shows at 30, and 28 is announced without
  // having been asked for.
  EXPECT_EQ(game.CurrentStep(), 30);
  EXPECT_TRUE(game.announced.contains(28));

  // Its card has no Use button, being in the deck.
  PlayToScene(game, "Campaign");
  EXPECT_TRUE(game.log.Has("Step 31 is given up"));
  EXPECT_EQ(std::ranges::count(*game.collection.campaignDeck, game.healer->ID), 1);
}

TEST(MenuLessons, ALevelledDragonInTheDeckSkipsTheDeckLesson) {
  MenuGame game(29);
  game.collection.inventory->front()->SavedData->level = 1;
  ASSERT_TRUE(game.WaitForHand());
  EXPECT_EQ(game.CurrentStep(), 33);
  EXPECT_TRUE(game.announced.contains(32));
  EXPECT_FALSE(game.log.Has("given up"));
}

TEST(MenuLessons, ALessonThatCannotBeGivenIsPassedOver) {
  // Each arrangement stops the lesson at a different point: with no healer it ends at step 24,
  // with one trainer it gets to 27 and finds none left, and without coins the training itself is
  // refused.
  const std::pair<const char*, void (*)(MenuGame&)> cases[] = {
      {"Step 24 is given up: no dragon fits", [](MenuGame&) {}},
      {"Step 27 is given up: no trainer is left", [](MenuGame& game) { game.GiveHealerAndTrainers(1); }},
      {"Step 27 is given up: the training was refused", [](MenuGame& game) {
         game.GiveHealerAndTrainers();
         // This has to follow GiveHealerAndTrainers, which fills the purse with 5000 coins.
         game.SetPurse(CurrenciesDataFields::Coins, 0);
       }}};
  for (const auto& [logLine, prepare] : cases) {
    InSeparateRun([&] {
      MenuGame game(24);
      prepare(game);
      game.PlayTo(33);
      EXPECT_TRUE(game.log.Has(logLine)) << logLine;
      EXPECT_FALSE(FindObject("TrainingMenu") || FindObject("DragonDetail")) << logLine;
      PlayToScene(game, "Campaign");
    });
  }
}

TEST(MenuLessons, ABattleRefusedForEnergyFreesTheMenuAndTheTutorialGoesOnLater) {
  for (const int checkpoint : {12, 33}) {
    InSeparateRun([&] {
      MenuGame game(checkpoint);
      game.SetNodeWon(2, false);
      ASSERT_TRUE(game.WaitUntil([] { return Scenes::ActiveName() == "Main-UI"; }));
      game.Wait(1);
      game.SetPurse(CurrenciesDataFields::Energy, 0);
      game.pupil.PlayUntil([&] { return game.log.Has("the battle was refused"); });
      game.ExpectFreeMenu();

      game.SetPurse(CurrenciesDataFields::Energy, 10);
      game.Back();
      game.Tap(checkpoint == 12 ? "Level2/Node/Play" : "Level3/Node/Play");
      game.Tap("StartBattle");
      // The goal is 14 from checkpoint 12 and 35 from 33, so the battle started by hand must carry
      // the tutorial on.
      EXPECT_TRUE(game.WaitUntil([&] { return game.CurrentStep() == checkpoint + 2; }));
    });
  }
}

TEST(MenuLessons, ALevelUpIsSeenBeforeTheGuideTakesOver) {
  MenuGame game(37);
  auto& levels = Assets::Get<PlayerLevelConfig>("player_levels");
  // Exactly the first entry of the table is added, enough for one level-up. Its Continue button
  // has to be there before the scene changes.
  levels.AddExp(levels.xpRequired.at(0));
  game.Tap("LevelUpContinue");
  PlayToScene(game, "Prototype");
}

TEST(MenuLessons, TheLadderLessonEndsOnAClaimOrOnClosing) {
  for (const bool claim : {true, false}) {
    InSeparateRun([&] {
      MenuGame game(48);
      game.profile.OnlineData().Set(OnlineDataFields::Trophies, 30);
      game.TapHand();
      game.Expect("As you defeat players");
      game.Back();
      // The back key must not close the ladder during the lesson.
      EXPECT_TRUE(LadderIsOpen());
      game.Tap(claim ? "ClaimMilestone" : "LadderClose");
      if (claim) {
        game.Wait(5);
        EXPECT_EQ(game.CurrentStep(), 49);
        game.Tap("SummaryContinue");
      }
      game.TapHand();
      EXPECT_FALSE(LadderIsOpen());
      game.ExpectFreeMenu();
      for (const int step : {48, 49, 50}) EXPECT_EQ(game.announced.count(step), 1) << step;
    });
  }
}

// Each checkpoint of the menu, with a spell of random input at every step on the way to the next.
TEST(MenuLessons, RandomInputStrandsNobody) {
  const std::pair<int, int> stretches[] = {{12, 24}, {24, 33}, {29, 33}, {33, 37}, {37, 38}, {48, 50}, {50, 51}};
  for (const auto& [checkpoint, goal] : stretches) {
    InSeparateRun([&] {
      MenuGame game(checkpoint);
      if (checkpoint < 37) game.GiveHealerAndTrainers();
      if (checkpoint == 12) game.SetNodeWon(1, false);
      // This stretch starts after the training, so the healer must already have a level.
      if (checkpoint == 29) game.healer->SavedData->level = 1;
      game.profile.OnlineData().Set(OnlineDataFields::Trophies, checkpoint == 48 ? 30 : 0);
      // Random input comes once for each step seen. The value of last starts at -1, so the
      // checkpoint itself counts as new, and it stays unchanged under the loading cover, so the
      // spell is put off and not lost. From 12 to 24, each step seen below 24 gets one; at 24 none
      // is given and the play ends.
      game.pupil.PlayUntil([&, last = -1]() mutable {
        const bool arrived = !FindObject("LoadingScreen/Cover") && last != game.CurrentStep();
        if (arrived && (last = game.CurrentStep()) < goal) game.Monkey(3);
        return game.CurrentStep() >= goal;
      });
      EXPECT_FALSE(game.log.Has("given up")) << checkpoint;
      // A lesson that slows or stops time has to set it back.
      EXPECT_EQ(Time::Scale(), 1);
    });
  }
}

TEST(SpareMenuLessons, RankUpGivesMaterialsAndRanksUpTheDragonAtItsLimit) {
  MenuGame game(12, "rank_up");
  game.GiveHealerAndTrainers(0);
  // The highest level of rank 0 is one below its limit, as levels count from zero.
  game.healer->SavedData->level = game.collection.cardsUpgradeConfig->RankRow(0).levelLimit - 1;
  game.PlayTo(14);
  EXPECT_EQ(*game.collection.materials, std::vector<int>(kMaterialCount, 5));
  game.Wait(1);
  EXPECT_TRUE(Sight::Shows("Let's Rank Up \"Choose a common or uncommon\" Dragon"));
  game.PlayTo(16);

  // The lesson has no step for the menu's question.
  FindObject("RankUpButton")->GetComponent<Button>()->onClick.Add([] {
    FindObject("RankUpWarning/Frame/Accept")->GetComponent<Button>()->onClick();
  });
  game.PlayTo(18);
  game.Wait(1);
  EXPECT_FALSE(FindObject("DragonDetail"));
  TapOver(game, "CampaignTab");
  game.ExpectFreeMenu();
  EXPECT_EQ(OpenTab(), "CampaignPanel");
  EXPECT_EQ(game.healer->SavedData->rank, 1);
  EXPECT_EQ(game.announced, (std::multiset{12, 13, 14, 15, 16, 17, 18}));
}

TEST(SpareMenuLessons, RankUpLooksForItsDragonOnlyOnce) {
  MenuGame game(12, "rank_up");
  game.GiveHealerAndTrainers(0);
  // With a limit of 10, the healer starts at 8, too low for the lesson, and is raised to 9 after
  // the tap on the store. It would fit by then, but the menu must stay free, since the search is
  // not repeated.
  game.healer->SavedData->level = game.collection.cardsUpgradeConfig->RankRow(0).levelLimit - 2;
  game.Tap("StoreTab");
  ++game.healer->SavedData->level;
  game.ExpectFreeMenu();
}

TEST(SpareMenuLessons, TheLongLadderLessonClaimsAndTheUpgradeLessonBuysALevel) {
  MenuGame game(12, "upgrade");
  game.profile.OnlineData().Set(OnlineDataFields::Trophies, 30);
  game.SetPurse(CurrenciesDataFields::Coins, 5000);
  const std::shared_ptr<Card> card = game.collection.inventory->front();
  // Just enough experience to leave level 0, so that one upgrade can be bought.
  card->SavedData->xp = *game.collection.cardsUpgradeConfig->RankRow(0).XpToLeave(0);
  game.TapHand();
  game.Wait(3);
  EXPECT_FALSE(FindObject("LadderClose"));
  game.TapHand();
  game.PlayToText("Congratulations on your first victory!!!");
  EXPECT_FALSE(LadderIsOpen());
  game.PlayTo(22);
  EXPECT_EQ(card->SavedData->level, 1);
  EXPECT_EQ(OpenTab(), "BattlePanel");
  game.TapHand();
  EXPECT_EQ(game.announced, (std::multiset{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
}

TEST(SpareMenuLessons, WithNothingToClaimOrUpgradeBothAreSkippedSilently) {
  MenuGame game(12, "upgrade");
  game.collection.FindType("Cinder")->SavedData->level = 1;
  ASSERT_TRUE(game.WaitForHand());
  EXPECT_EQ(game.CurrentStep(), 22);
  // Only 12 and 16 announce themselves; the other steps passed over on the way to 22 raise no
  // event.
  EXPECT_EQ(game.announced, (std::multiset{12, 16}));
}

TEST(SpareMenuLessons, EachPairOpensItsNodeAndFollowsThePlayButtonEvenWhenItRefuses) {
  MenuGame game(12, "nodes");
  ASSERT_TRUE(game.WaitForHand());
  game.SetPurse(CurrenciesDataFields::Energy, 0);
  TapOver(game, "Level1/Node/Play");
  EXPECT_FALSE(FindObject("BattlePrep"));
  // Each node takes two steps, one tap to open it and one on its play button, which gives the six
  // steps from 12 to 17. The energy is still 0, so the second step completes although no battle
  // can start.
  for (const int node : {1, 2, 3}) {
    game.TapHand();
    EXPECT_EQ(CampaignManager::Instance->nodeIndex, node);
    game.TapHand();
    EXPECT_FALSE(FindObject("MapBack"));
    game.Back();
  }
  game.Wait(1);
  EXPECT_EQ(game.announced, (std::multiset{12, 13, 14, 15, 16, 17}));
}

TEST(SpareMenuLessons, LinksWaitForTheirNodeTapOrScene) {
  MenuGame game(12, "links");
  game.Tap("RanksTab");
  game.SetNodeWon(3, true);
  game.PlayTo(13);
  game.Wait(1);
  EXPECT_EQ(OpenTab(), "DragonsPanel");
  // Both taps land on the campaign tab, yet the store and then the ranks open: the waiting link
  // takes the tap as its signal.
  TapOver(game, "CampaignTab");
  game.Expect("Having a powerful team is the key to victory!");
  EXPECT_EQ(OpenTab(), "StorePanel");
  TapOver(game, "CampaignTab");
  game.Wait(5);
  EXPECT_EQ(OpenTab(), "RanksPanel");
  EXPECT_EQ(game.CurrentStep(), 16);
  game.Tap("BattleTab");
  game.TapHand();
  ASSERT_TRUE(game.WaitUntil([] { return Scenes::ActiveName() == "Prototype"; }));
  EXPECT_EQ(game.announced, (std::multiset{12, 13, 14, 15, 16, 17, 18, 19, 20}));
}
