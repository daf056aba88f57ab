/*
 * Follows a card through upgrading, training and ranking up, first by calling the rules directly
 * and then by tapping through the popups. Stored levels count from 0 while labels show one more,
 * so stored level 9 reads "Level 10". Cost, experience and dust use the round tables of
 * CollectionGame, which lets each result be worked out by hand. The tests that check saving play
 * in a separate run and then open a second game on the same folder.
 */
#include "collection/collection_analytics_events.h"
#include "collection/collection_game.h"
#include "collection/detail/ui_unit_info.h"
#include "collection/rank_up/ui_unit_rankup_menu.h"
#include "collection/training/ui_unit_item_minimal.h"
#include "collection/training/ui_unit_sacrifice_menu.h"
#include "collection/unit.h"
#include "core/ui/panel_system.h"

namespace {
constexpr int kTop = CollectionGame::kTopLevel;

// Counts the images below the row, so the row must consist of stars alone.
int ShownStars(std::string_view row) { return Count(FindObject(row)->GetComponentsInChildren<Image>()); }
}  // namespace

TEST(LevelRules, CostsRefusalsAndTheTwoDustRules) {
  const SaveFolder save("graduate");
  CollectionGame game(save);
  Card& card = *game.Give("Kiln");
  UnitSaveData& progress = *card.SavedData;
  // This rule charges dust only where a step arrives at stored level 9 or 19. From 8 one step
  // costs 100 and from 9 it costs nothing. Three steps from 7 pass 9 once, and eleven from 8 reach
  // both 9 and 19 for 100 + 200.
  for (const auto [level, added, dust] : {std::tuple{8, 1, 100}, {9, 1, 0}, {7, 3, 100}, {8, 11, 300}}) {
    progress.level = level;
    EXPECT_EQ(game.screen->GetLevelDustCost(card, added), dust) << level << "+" << added;
  }

  // Sets up the card and the wallet afresh, then returns the reason for refusing one level, or an
  // empty string if it is allowed.
  const auto refusal = [&](int level, int coins, int dust, int xp) {
    progress.level = level;
    progress.xp = xp;
    game.SetCoins(coins);
    game.SetDust(dust);
    return game.screen->CanLevelUp(card, 1, false) ? "" : game.screen->canLevelUpErrorString;
  };
  // Everything is short here, and coins are reported first. The next two cases fix the rest of the
  // order, dust before experience.
  EXPECT_EQ(refusal(8, 9, 0, 0), "Not enough coins!");
  EXPECT_EQ(refusal(8, 10, 99, 0), "Not enough dust!");
  EXPECT_EQ(refusal(8, 10, 100, 99), "Not enough experience!");
  EXPECT_EQ(refusal(kTop, 999, 999, 999), "Dragon already at maximum level!");
  // Calling the level-up without asking first must not push a card past the top either.
  game.screen->LevelUpDragon(card, true);
  EXPECT_EQ(progress.level, kTop);

  // With true as its argument the level-up goes on while it can pay. Two steps take 200
  // experience, 20 coins and 200 dust, and the third stops at 5 coins. The step from 9 to 10 costs
  // dust here, although GetLevelDustCost puts it at 0.
  EXPECT_EQ(refusal(8, 25, 200, 350), "");
  game.screen->LevelUpDragon(card, true);
  EXPECT_EQ(std::tuple(progress.level, progress.xp, game.Coins(), game.Dust()), std::tuple(10, 150, 5, 0));

  // The cap of further steps is the rank's, not the rarity's.
  game.tables.cardRanks[0].levelLimit = 12;
  EXPECT_EQ(refusal(10, 999, 999, 999), "");
  // 999 experience would pay for nine more levels, but a limit of 12 makes 11 the highest stored
  // level.
  game.screen->LevelUpDragon(card, true);
  EXPECT_EQ(progress.level, 11);
}

TEST(DragonDetail, UpgradeChargesOnceOrRefusesAndIsSaved) {
  const SaveFolder save("graduate");
  InSeparateRun([&] {
    CollectionGame game(save);
    const UnitItemData& type = *game.collection.FindType("Halo");
    // The two bonuses add up to 100, the base from which the expected damage below is grown.
    type.unitData->mergeDamageBonus[0] = 70;
    type.unitData->manaUpgradeDamageBonus[0] = 30;
    game.Open(game.Give("Halo", 8, 130));
    // One coin short, then one dust short. Neither attempt may take anything, and the wait lets
    // the message vanish before the next one.
    for (const auto [coins, dust] : {std::pair{9, 100}, {10, 99}}) {
      game.SetCoins(coins);
      game.SetDust(dust);
      game.Run("tap UpgradeButton\nexpect \"Not enough coins / exp!\" 1\nwait 2.2");
      EXPECT_EQ(std::pair(game.Coins(), game.Dust()), std::pair(coins, dust));
      EXPECT_FALSE(FindObject("Refusal"));
    }
    game.SetCoins(15);
    game.SetDust(101);
    game.Tap("UpgradeButton");
    // The panel opens with the old level, stored as 8, and then counts up to the new one.
    EXPECT_EQ(TextAt("LevelPlate/Level"), "Level 9");
    game.Run("expect \"Level 10\" 1\nexpect \"30/100\" 1\nwait 1.2");
    EXPECT_EQ(Text::ParseInt(TextAt("Stage/Rows/Attribute/Change/Value")),
              ToInt(type.Grown(AttributeType::Damage, 100, 9)));
    // Closing the panel must take the detail popup with it and leave no panel registered as open.
    game.Tap("UpgradeContinue");
    EXPECT_FALSE(FindObject("DragonDetail"));
    EXPECT_FALSE(PanelSystem::Instance->IsPanelOpened());
  });
  CollectionGame game(save);
  const UnitSaveData& halo = *game.CardOf("Halo")->SavedData;
  // 130 - 100 experience, 15 - 10 coins and 101 - 100 dust.
  EXPECT_EQ(std::tuple(halo.level, halo.xp, game.Coins(), game.Dust()), std::tuple(9, 30, 5, 1));
}

TEST(DragonDetail, TheLevelUpPanelOutlastsItsPopupAndClosingIsAlwaysSafe) {
  const SaveFolder save("veteran");
  CollectionGame game(save);
  UIUnitInfo& info = *game.screen->unitInfoPopUp;
  // Hiding a popup that was never opened must do no harm, and neither must the two calls in a row
  // below.
  info.HideInfo();
  game.Open(game.Give("Zenith", kTop - 2, 500));
  game.Tap("UpgradeButton");
  info.HideInfo();
  info.HideInfo();
  // One press buys one level although 500 experience would cover more: 17 becomes 18, displayed as
  // 19. The panel is still there after its popup was hidden.
  game.Run("expect \"Level 19\" 1\ntap UpgradeContinue");

  game.Open(game.CardOf("Zenith"));
  // The second press reaches the top. Leaving with back while the panel is up must close the panel
  // and the popup for good.
  game.Run("tap UpgradeButton\nexpect \"Max lvl.\" 1\nback\nwait 3");
  EXPECT_FALSE(FindObject("CardUpgraded"));
  EXPECT_FALSE(FindObject("DragonDetail"));
}

TEST(DragonDetail, ATopLevelCardReadsMaxEverywhere) {
  const SaveFolder save("veteran");
  CollectionGame game(save);
  // Far more experience than a level takes, so a label that still counted would be noticed.
  const auto zenith = game.Give("Zenith", kTop, 9999);
  EXPECT_EQ(TextAt("OwnedCards/Zenith/Card/Experience/Text"), "Max.");
  game.Highlight(zenith);
  EXPECT_EQ(TextAt("InfoButton/Text"), "Info");
  game.Run("tap UseButton\ntap DeckSlot0");
  EXPECT_EQ(TextAt("DeckSlot0/Bouncer/Card/Experience/Text"), "Max.");
  // Upgrading, previewing and training are all tried at the top, and the level checked at the end
  // must not have moved.
  game.Run(R"(tap DeckSlot0
              expect "Max lvl." 1
              tap UpgradeButton
              tap PreviewLevel
              tap TrainingButton
              expect "Dragon is already at max level!" 1
              back
              tap BattleTab)");
  EXPECT_EQ(TextAt("StripCard0/Experience/Text"), "Max.");
  EXPECT_EQ(zenith->SavedData->level, kTop);
}

TEST(DragonDetail, PreviewsStepAndWrapAndPagesFollowTheDragon) {
  const SaveFolder save("graduate");
  CollectionGame game(save);
  UnitItemData& jinx = *game.collection.FindType("Jinx");
  jinx.stats.fireRate = 1;
  // Two entries each, so there is one merge step and one mana step beyond the start, each with its
  // own visible difference.
  jinx.unitData->attackInterval = {0, 0.25f};
  jinx.unitData->bonusInterval = {0, 0.125f};
  jinx.unitData->manaUpgradeDamageBonus = {0, 5};
  jinx.unitData->attributes = {{.name = "Fixed", .useStaticValue = true, .staticValue = 2.5f}};
  game.Open(game.Give("Jinx", kTop - 2));
  // This dragon has no active page, unlike the one opened from the deck at the end.
  EXPECT_FALSE(FindObject("ActiveDot"));
  EXPECT_EQ(TextAt("PassivePage/Rows/Attribute/Change/Value"), "2.5");

  // Read before a preview is on, as the base for the expected gain.
  const int health = *Text::ParseInt(TextAt("Showcase/Stats/Health/Value"));
  const int gain = FloorToInt(jinx.Grown(AttributeType::DragonHealth, jinx.stats.health, kTop)) - health;
  // Stored level 17 is displayed as 18, so 19 and 20 are left to preview. The first tap moves on
  // to 20 and the second wraps around to 19.
  game.Tap("PreviewLevel");
  EXPECT_EQ(TextAt("PreviewLevel/Text"), "Lv.20");
  EXPECT_EQ(TextAt("HealthRow/Change/Value"), fmt::format("{} <color=green>+{}</color>", health, gain));
  game.Tap("PreviewLevel");
  EXPECT_EQ(TextAt("PreviewLevel/Text"), "Lv.19");

  game.Tap("PreviewMerge");
  // The merge step takes 0.25 off the interval of 1. A shorter interval is a gain, yet its arrow
  // points down.
  EXPECT_EQ(TextAt("IntervalRow/Change/Value"), "1 <color=#00FFFF>-0.25</color>");
  EXPECT_TRUE(FindObject("IntervalRow/Change/Down"));
  // Tapping merge again wraps it back to the start, so the damage row shows the mana bonus alone.
  game.Run("tap PreviewMerge\ntap PreviewMana");
  EXPECT_EQ(TextAt("PreviewMana/Text"), "MAX");
  EXPECT_TRUE(TextAt("DamageRow/Change/Value").ends_with("<color=#00FFFF>+5</color>"));

  game.Run("back\ntap DeckSlot0\ntap ActiveDot\nexpect \"Meteor\" 1");
  // Opening another dragon has reset the mana preview. This one already sits in the deck, so it
  // cannot be selected.
  EXPECT_EQ(TextAt("PreviewMana/Text"), "L.1");
  EXPECT_FALSE(FindObject("SelectCardButton"));
}

TEST(Training, SpendsFreeTrainersAfterAWarningAndIsSaved) {
  const SaveFolder save("graduate");
  InSeparateRun([&] {
    CollectionGame game(save);
    EventLog<UNIT_LEVEL_UP> reported;
    game.Give("Puffle");
    game.Give("Kiln");
    // The ID goes straight into the campaign deck, which makes Snatch a card in use while no PvP
    // deck holds it.
    game.collection.campaignDeck->at(0) = game.Give("Snatch")->ID;
    game.SetCoins(29);
    game.Open(game.Give("Halo", 4, 20));
    // Snatch and Cinder are in decks and cannot be picked, so nothing is selected at first. Puffle
    // and Kiln bring 150 each, enough for three levels at 10 coins each, one more coin than the 29
    // there.
    game.Run(R"(tap TrainingButton
                wait 0.3
                tap Content/Snatch
                tap Content/Cinder
                tap TrainButton
                expect "No dragons selected!" 1
                tap Content/Puffle
                tap Content/Kiln
                expect "Selected: 2/10" 1
                tap TrainButton
                expect "Not enough coins!" 1)");
    // A dragon is not offered as its own trainer.
    EXPECT_FALSE(FindObject("Trainers/Content/Halo"));
    EXPECT_EQ(TextAt("GoldCost"), "30");
    game.SetCoins(31);
    // Cancelling the warning must keep the trainers, and the pick must survive it for the next
    // try.
    game.Run("tap Content/Kiln\ntap Content/Kiln\ntap TrainButton\ntap TrainingWarning/Frame/Cancel");
    EXPECT_TRUE(game.CardOf("Kiln"));
    game.Run("tap TrainButton\ntap Accept\nexpect \"Level 8\" 3\nexpect \"+3\" 0.1\ntap TrainingContinue\nback");
    EXPECT_FALSE(PanelSystem::Instance->IsPanelOpened());
    EXPECT_EQ(game.List(), "Halo Cinder Dusk Flurry Snatch Sporeling Zapp");
    ASSERT_EQ(Count(reported.events), 1);
    EXPECT_EQ(reported.events[0].upgradedLevel, 7);
    EXPECT_EQ(Count(reported.events[0].selectedCards), 2);
  });
  CollectionGame game(save);
  const UnitSaveData& halo = *game.CardOf("Halo")->SavedData;
  // 20 + 300 experience pays for levels 5, 6 and 7 and leaves 20. 31 - 30 coins leaves 1.
  EXPECT_EQ(std::tuple(halo.level, halo.xp, game.Coins()), std::tuple(7, 20, 1));
  EXPECT_FALSE(game.CardOf("Kiln"));
}

TEST(Training, ReportsTheLevelReallyReachedWhenDustRunsOut) {
  const SaveFolder save("graduate");
  CollectionGame game(save);
  EventLog<UNIT_LEVEL_UP> reported;
  // At level 3 a trainer is worth 100 + 50 * 4 = 300, three levels' worth.
  game.Give("Puffle", 3);
  game.SetCoins(1000);
  game.SetDust(99);
  game.Open(game.Give("Halo", 8));
  game.Run("tap TrainingButton\ntap Content/Puffle\ntap TrainButton\nexpect \"Not enough dust!\" 1");
  // Enough for the preview's rule, but not for the one that charges.
  game.SetDust(100);
  game.Run("tap Content/Puffle\ntap Content/Puffle");
  // The preview goes from 8 to 11 and passes 9 once, so 100 dust looks like enough.
  EXPECT_EQ(TextAt("Pupil/Gained"), "+3");
  game.Run("tap TrainButton\nexpect \"Level 10\" 3");
  // The first step uses up the dust and the second wants 100 more. Training stops at stored level
  // 9, and the unspent 200 of the 300 experience stay on the card.
  EXPECT_EQ(TextAt("Levels/Gained"), "+1");
  EXPECT_EQ(TextAt("TrainingResult/Stage/Bar/Text"), "200/100");
  EXPECT_EQ(reported.events.at(0).upgradedLevel, 9);
}

TEST(Training, StopsPickingAtTenTrainersAndAtTheCap) {
  const SaveFolder save("veteran");
  CollectionGame game(save);
  // Picks by place and not by name, since the names of the offered dragons do not matter here.
  const auto pick = [&](int tile) { game.Tap(FindObject("Trainers/Content")->Child(tile)); };
  const auto zenith = game.Give("Zenith");
  game.Open(zenith);
  game.Run("tap TrainingButton\nwait 0.3");
  for (int tile = 0; tile < 11; ++tile) pick(tile);
  game.Run("expect \"10/10 dragons picked!\" 1\nexpect \"Selected: 10/10\" 1\nback");

  // Only one level is left, and the weakest trainer already brings 150 of the 100 needed. The
  // second pick is refused, and taking the first back must free the place again. The ten picks
  // made before the menu was closed are forgotten.
  zenith->SavedData->SetLevel(kTop - 1);
  game.Run("tap TrainingButton\nwait 0.3");
  pick(0);
  pick(1);
  game.Run("expect \"Max level reached already!\" 1\nexpect \"Selected: 1/10\" 1");
  EXPECT_EQ(TextAt("Pupil/Bar/Text"), "Max level");
  pick(0);
  game.Expect("Selected: 0/10", 1);
}

TEST(RankUp, TakesMaterialsRaisesTheBaseStatsAndIsSaved) {
  const SaveFolder save("graduate");
  // Halo is Light and Uncommon.
  constexpr int kFlower = 8, kScale = 9, kHorn = 10;
  InSeparateRun([&] {
    CollectionGame game(save);
    EventLog<UNIT_RANK_UP> reported;
    // Row 1 is for Uncommon and its first entry for the first rank-up.
    game.tables.materialRequirements[1].materialDatas[0].materialDatas = {
        {MaterialCategory::Herb, 3}, {MaterialCategory::Scale, 2}, {MaterialCategory::Horn, 1}};
    const auto halo = game.Give("Halo", kTop - 1, 40);
    game.Open(halo);
    // Stored level 18 is one below what ranking up asks for.
    game.Run("tap OpenRankUpButton\nexpect \"Rank up not available!\" 1");
    halo->SavedData->SetLevel(kTop);
    // Takes away one material at a time, so each of the three is shown to be required by itself.
    for (const int missing : {kFlower, kScale, kHorn}) {
      game.collection.materials->assign(kMaterialCount, 5);
      game.collection.materials->at(missing) = 0;
      game.Run("tap OpenRankUpButton\ntap RankUpButton\nexpect \"Materials missing!\" 1");
      EXPECT_FALSE(FindObject("RankUpWarning"));
      game.Back();
    }
    game.collection.materials->assign(kMaterialCount, 5);
    game.Run(R"(tap OpenRankUpButton
                tap RankUpButton
                tap Accept
                tap RankUpContinue
                tap OpenRankUpButton
                expect "Dragon is already at maximum rank!" 1)");
    // The popup underneath has followed the card.
    EXPECT_EQ(Text::ParseInt(TextAt("Showcase/Stats/Health/Value")), halo->SavedData->baseStats.health);
    // The card is back at stored level 0, shown as 1, so the first level to preview is 2.
    EXPECT_EQ(TextAt("PreviewLevel/Text"), "Lv.2");
    EXPECT_EQ(reported.events.at(0).updatedRank, 1);
  });

  CollectionGame game(save);
  const UnitSaveData& halo = *game.CardOf("Halo")->SavedData;
  const UnitItemData& type = *game.collection.FindType("Halo");
  // Level and experience start again, while the total counts the 20 levels of the finished rank
  // plus the first of the new one.
  EXPECT_EQ(std::tuple(halo.level, halo.xp, halo.rank, halo.aaRank, halo.TotalLevel()), std::tuple(0, 0, 1, 1, 21));
  // The new base is the stat grown to the top level, raised by the rank's percentage and cut to a
  // whole number.
  EXPECT_EQ(halo.baseStats.health, ToInt(type.Grown(AttributeType::DragonHealth, type.stats.health, kTop) * 1.5f));
  EXPECT_EQ(halo.baseStats.defense, ToInt(type.Grown(AttributeType::Defense, type.stats.defense, kTop) * 2));
  EXPECT_EQ(halo.baseStats.attack, ToInt(type.Grown(AttributeType::Damage, type.stats.attack, kTop) * 1.25f));
  // Places 8, 9 and 10 went from 5 to 2, 3 and 4, and nothing else was touched.
  EXPECT_EQ(*game.collection.materials, (std::vector{5, 5, 5, 5, 5, 5, 5, 5, 2, 3, 4, 5, 5, 5, 5}));
}

TEST(RankUp, AcceptsACardPastItsCapAndShowsOnlyItsOwnStars) {
  const SaveFolder save("graduate");
  CollectionGame game(save);
  game.collection.materials->assign(kMaterialCount, 999);
  // Halo at level 7 is now beyond the highest stored level of its rank, which is 4, and must still
  // be allowed to rank up.
  game.tables.cardRanks[0].levelLimit = 5;
  const auto zenith = game.Give("Zenith", kTop);
  zenith->SavedData->SetRank(3);
  // The stars are one more than the rank, so Zenith goes from 4 to 5 and Halo from 1 to 2.
  for (const auto& [card, stars] : {std::pair{zenith, 5}, {game.Give("Halo", 7), 2}}) {
    game.Open(card);
    game.Tap("OpenRankUpButton");
    EXPECT_EQ(ShownStars("Now/RankStars"), stars - 1);
    EXPECT_EQ(ShownStars("Next/RankStars"), stars);
    game.Run("tap RankUpButton\ntap Accept\nwait 0.5");
    EXPECT_EQ(ShownStars("Stage/RankStars"), stars);
    const int rank = card->SavedData->rank;
    // Calls the menu directly, as a second tap on a confirmation would, after the first has done
    // its work.
    game.screen->unitInfoPopUp->rankupMenu->RankUp();
    EXPECT_EQ(card->SavedData->rank, rank) << "a second confirmation";
    game.Run("back\nback");
    EXPECT_FALSE(PanelSystem::Instance->IsPanelOpened());
  }
  EXPECT_LT(game.collection.materials->at(14), 999);
  EXPECT_EQ(game.collection.materials->at(11), 999);
}
