/*
 * Checks the booster that turns opponent cells into the player's for a time. The board starts with
 * eight cells a side, so PlayerCells shows how many are borrowed: ten means two. Fire skips the
 * charging by summons and activates the booster for three seconds, which is what the waits are
 * measured against.
 */
#include "battle/boosters/proto_booster.h"
#include "battle/match/pvp_analytics_events.h"
#include "battle/sides/text_manager.h"
#include "board/boosters/booster_inventory.h"
#include "collection/unit.h"
#include "support/test_match.h"

namespace {
Ref<ProtoBooster> Fire(TestMatch& game, int cells) {
  const Ref<ProtoBooster> booster = game.player->booster.As<ProtoBooster>();
  booster->noOfCells = cells;
  booster->duration = 3;
  booster->SetCurrentCharge(1);
  booster->ActivateBooster();
  return booster;
}

int PlayerCells(TestMatch& game) { return Count(game.match->gameplayGrid->CellsOf(true)); }
}  // namespace

TEST(CellBooster, FourSummonsChargeItAndItsButtonFiresIt) {
  TestMatch game;
  for (int i = 0; i < 4; ++i) {
    // Tapped before each of the four summons, the button must do nothing, as the charge is not yet
    // full.
    game.Tap("BoosterButton");
    EXPECT_EQ(PlayerCells(game), 8);
    game.TapCell(game.match->playerCells[i]);
  }
  game.Tap("BoosterButton");
  EXPECT_GT(PlayerCells(game), 8);
  EXPECT_EQ(game.player->booster->CurrentCharge(), 0);
}

TEST(CellBooster, ATakenCellServesOneFreeSummonAndTheRestGoBackInTime) {
  TestMatch game;
  int reportedSummon = 0;
  EventManager::AddListener<PVP_BOOSTER_UNIT_SWAP>([&](const auto& swap) { reportedSummon = swap.unitCount; });
  const int mana = game.player->resourcesManager->resources;
  const Ref<ProtoBooster> booster = Fire(game, 2);
  ASSERT_EQ(PlayerCells(game), 10);

  const Ref<GridCell> taken = game.player->changedCells.at(0);
  // Read before the tap, because the summon gives the cell back and it may then show something
  // else.
  const IngredientData* shown = taken->Ingredient();
  game.TapCell(taken);
  EXPECT_EQ(game.player->Towers().at(0)->unitObject->towerIngredient, shown);
  EXPECT_EQ(game.player->resourcesManager->resources, mana);
  EXPECT_EQ(reportedSummon, 1);
  EXPECT_FALSE(taken->IsPlayerCell());

  game.Wait(2.5f);
  // The used cell has already gone back, so 9 of the 10 remain at 2.5 seconds. At 3.1 the duration
  // of 3 is over and the other borrowed cell has returned too.
  EXPECT_EQ(PlayerCells(game), 9);
  game.Wait(0.6f);
  EXPECT_EQ(PlayerCells(game), 8);
  EXPECT_TRUE(game.player->changedCells.empty());
  EXPECT_FALSE(booster->IsActive());
}

TEST(CellBooster, TakesAsManyCellsAsThereAreAndHearsNoTapsOnceDestroyed) {
  TestMatch game;
  // Twelve are asked for, but the opponent has only eight to give, so the player ends with 16.
  const Ref<ProtoBooster> booster = Fire(game, 12);
  ASSERT_EQ(PlayerCells(game), 16);

  DestroyNow(booster->object);
  // A listener that outlived the booster could hand this cell back and leave 15.
  game.TapCell(game.match->opponentCells[0]);
  EXPECT_EQ(PlayerCells(game), 16);
}

TEST(CellBooster, HavingNoneHidesItsDisplay) {
  TestMatch game({.prepare = [](MatchConfig&) {
    BoosterInventory& boosters = Assets::Get<BoosterInventory>("booster_inventory");
    boosters.SetPlayerSelectedBooster(boosters.items.back());
  }});
  EXPECT_FALSE(game.player->textManager->boosterObject->IsActive());
  EXPECT_TRUE(game.opponent->textManager->boosterObject->IsActive());
}

TEST(CellBooster, ASecondSetUpEndsItAndReplacesAWithdrawnChoiceWithTheFirst) {
  TestMatch game;
  const Ref<ProtoBooster> earlier = Fire(game, 2);
  BoosterInventory& boosters = Assets::Get<BoosterInventory>("booster_inventory");
  boosters.SetPlayerSelectedBooster(nullptr);
  game.match->Init();
  game.Step();
  EXPECT_FALSE(earlier);
  // Both borrowed cells are the opponent's again, so the count is 8 and not 10.
  EXPECT_EQ(Count(game.match->playerCells), 8);
  EXPECT_EQ(game.player->booster->boosterData, boosters.items.at(0));

  Fire(game, 2);
  // One tap must summon one tower, even though a second booster has replaced the first.
  game.TapCell(game.player->changedCells.at(0));
  EXPECT_EQ(Count(game.player->Towers()), 1);
}

TEST(CellBooster, ItsRingFollowsEveryChangeOfCharge) {
  TestMatch game;
  game.player->booster->SetCurrentCharge(0.25f);
  EXPECT_EQ(game.player->textManager->boosterBar->fill, 0.25f);
}
