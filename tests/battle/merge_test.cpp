/*
 * Drags and taps dragons between pods and checks what comes of it: a merge, a swap, a copy, a dump
 * in the bin or a return to the old place. Most tests put towers on numbered pods of a PlainMatch,
 * perform the gesture and then compare the pods, the towers and the counts for each kind.
 * Abilities are lent to a dragon's shared data, so they hold for all towers of that kind until
 * PlainMatch takes them back.
 */
#include "abilities/passive/special.h"
#include "battle/plain_match.h"
#include "board/boosters/booster_base.h"
#include "core/analytics/match_analytics_events.h"

TEST(Merging, TwoOfAKindBecomeOneOfTheNextLevel) {
  PlainMatch game;
  const Heard<PVP_UNIT_MERGE> drops;
  // The result of a merge is otherwise not fixed in advance; forcing index 2 lets the test know
  // which dragon to expect.
  game.player->towerMerge->forceResultTower = true;
  game.player->towerMerge->forcedTowerIndex = 2;
  Unit* expected = game.player->playerUnits.at(2)->unitData;
  // Raises the expected kind to upgrade level 1. The result must carry the level of its own kind,
  // not that of the two Cinders, which is still 0.
  game.player->UpgradeTowers(expected);
  for (int pod : {0, 8}) game.Place("Cinder", pod);
  game.DragPod(0, 8);

  const Ref<Tower> result = game.Pod(8)->tower;
  EXPECT_EQ(std::tuple(result->unitObject, result->mergeLevel, result->towerLevel), std::tuple(expected, 1, 1));
  EXPECT_EQ(FindAllInScene<Tower>().size(), 1u);
  EXPECT_EQ(game.player->unitsCount.at(&game.Dragon("Cinder")), 0);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].unit2Index + drops[0].newUnitIndex, "Cinder" + expected->unitName);
}

TEST(Merging, AnyOtherDropPutsTheTowerBack) {
  struct Case {
    const char* other;
    int level, otherLevel;
    bool allowed;
  };
  PlainMatch game;
  // Four reasons to refuse: another kind, unequal merge levels, both already at the top level 4,
  // and a perfect pair while merging is switched off.
  for (const Case& c :
       {Case{"Dusk", 0, 0, true}, {"Cinder", 0, 1, true}, {"Cinder", 4, 4, true}, {"Cinder", 0, 0, false}}) {
    const Ref<Tower> tower = game.Place("Cinder", 0);
    tower->SetMergeLevel(c.level);
    game.Place(c.other, 1)->SetMergeLevel(c.otherLevel);
    game.match->CanMergeUnits = c.allowed;
    game.DragPod(0, 1);
    ASSERT_EQ(game.Pod(0)->tower, tower);
    EXPECT_EQ(tower->Position(), game.Pod(0)->Position());
    EXPECT_EQ(tower->sortingGroup->order, tower->defaultSortingGroup);
    // Both pods must be free again before the next case places its towers.
    for (int pod : {0, 1}) game.Pod(pod)->RemoveTower();
  }
}

TEST(Merging, ChargesTheBoosterExceptDuringItsCooldown) {
  PlainMatch game;
  game.config->boosterFillType = BoosterFillType::Merging;
  for (int pod : {0, 1, 2, 3}) game.Place("Cinder", pod);
  game.player->boosterCooldown = 2;
  // This merge falls within the two seconds of cooldown and adds no charge. It uses up its pair,
  // so the second try needs pods 2 and 3.
  game.DragPod(0, 1);
  EXPECT_EQ(game.player->booster->CurrentCharge(), 0);
  game.Wait(2);
  game.DragPod(2, 3);
  EXPECT_GT(game.player->booster->CurrentCharge(), 0);
}

TEST(Merging, WildMimicAndSwappingDragons) {
  PlainMatch game({.attackSystem = true});
  Universal wild;
  wild.effects = Effects::Universal;
  Special mimic;
  mimic.specialType = SpecialType::Copy;
  Special swapper;
  swapper.specialEffectTrigger = SpecialEffectTrigger::None;
  swapper.useCooldown = true;
  swapper.cooldownTime = 5;
  game.Dragon("Jinx").ability = &wild;
  game.Dragon("Mirage").ability = &mimic;
  game.Dragon("Eddy").ability = &swapper;

  game.Place("Jinx", 0);
  game.Place("Halo", 1);
  game.DragPod(0, 1);
  // The wild dragon merges with another kind of the same merge level.
  EXPECT_EQ(game.Pod(1)->tower->mergeLevel, 1);
  EXPECT_EQ(game.player->unitsCount.at(&game.Dragon("Jinx")), 0);

  game.Place("Mirage", 3)->SetMergeLevel(1);
  game.Place("Halo", 4)->SetMergeLevel(1);
  game.DragPod(3, 4);
  // The mimic stays on its own pod and turns into a Halo there, at merge level 0 although both
  // towers stood at level 1.
  EXPECT_EQ(game.Pod(3)->currentUnit, &game.Dragon("Halo"));
  EXPECT_EQ(game.Pod(3)->tower->mergeLevel, 0);
  EXPECT_EQ(game.player->unitsCount.at(&game.Dragon("Mirage")), 0);

  const Ref<Tower> eddy = game.Place("Eddy", 6);
  game.DragPod(6, 3);
  EXPECT_EQ(game.Pod(3)->tower, eddy);
  EXPECT_EQ(game.Pod(6)->currentUnit, &game.Dragon("Halo"));
  // The swap back comes within the five seconds of cooldown, so both dragons stay where they are.
  game.DragPod(3, 6);
  EXPECT_EQ(game.Pod(3)->tower, eddy) << "it is asleep";
}

TEST(Merging, TheBinPaysOnlyForCapturedDragons) {
  PlainMatch game;
  game.config->manaReceivedByDumpingUnits = 23;
  game.player->resourcesManager->SetResources(0);
  game.Place("Cinder", 0);
  game.Place("Cinder", 1)->SetIsOpponentUnit(true);
  game.match->CanRemoveUnits = false;
  game.DragToBin(0);
  EXPECT_TRUE(game.Pod(0)->occupied);

  game.match->CanRemoveUnits = true;
  game.DragToBin(0);
  // The dragon is gone, but one of the player's own pays nothing; a captured one brings the
  // configured 23.
  EXPECT_EQ(game.player->resourcesManager->resources, 0);
  game.DragToBin(1);
  EXPECT_EQ(game.player->resourcesManager->resources, 23);
  EXPECT_TRUE(Sight::Shows("+23"));
  EXPECT_TRUE(game.player->Towers().empty());
}

TEST(Merging, ATowerThatDiesInHandIsForgotten) {
  PlainMatch game;
  const Ref<Tower> tower = game.Place("Cinder", 0);
  Input::FeedButton(game.OnScreen(0), true);
  game.Step(2);
  // A small move with the button held turns the press into a drag.
  Input::FeedMove(game.OnScreen(0) + Vec2{20, 0});
  game.Step(2);
  ASSERT_EQ(game.player->towerMerge->inHandTower, game.Pod(0));
  // Takes all of the dragon's 100 health while it hangs on the pointer. The newcomer on the same
  // pod must not be dragged in its place.
  tower->ReceiveDamage(100, ProjectileEffectOnHit::None, false);
  const Ref<Tower> newcomer = game.Place("Dusk", 0);
  game.Step(2);
  EXPECT_EQ(newcomer->Position(), game.Pod(0)->Position());

  // Letting go over the bin would dump whatever is in hand, so this also shows that the newcomer
  // was not picked up.
  Input::FeedButton(Camera::ScreenPosition(*game.player->removeUnitObject), false);
  game.Step(2);
  EXPECT_FALSE(game.player->towerMerge->inHandTower);
  EXPECT_EQ(game.Pod(0)->tower, newcomer);
}

TEST(Merging, TwoTapsMoveADragonOntoAnAttackPod) {
  PlainMatch game({.attackSystem = true});
  game.SetAttackPods({0}, game.player);
  const Ref<Tower> first = game.Place("Cinder", 4);
  const Ref<Tower> second = game.Place("Dusk", 8);
  // The tap on the empty support pod 2 ends the choice made on pod 4, so the tap on pod 0 has
  // nothing to move.
  for (int pod : {4, 2, 0}) game.TapAt(game.OnScreen(pod));
  EXPECT_FALSE(game.Pod(0)->occupied) << "a tap elsewhere calls the swap off";

  for (int pod : {4, 0}) game.TapAt(game.OnScreen(pod));
  EXPECT_EQ(game.Pod(0)->tower, first);
  EXPECT_TRUE(first->abilityBar && game.Pod(0)->highlighted && !game.Pod(4)->occupied);
  game.TapAt(game.OnScreen(0));
  EXPECT_EQ(game.Pod(0)->tower, first);

  // The attack pod is taken this time, so the two dragons change places and the first loses its
  // ability bar.
  for (int pod : {8, 0}) game.TapAt(game.OnScreen(pod));
  game.Wait(1.1f);
  EXPECT_EQ(game.Pod(0)->tower, second);
  EXPECT_EQ(game.Pod(8)->tower, first);
  EXPECT_FALSE(first->abilityBar || game.player->towerMerge->swappingEnabled || game.Pod(0)->highlighted);
  // Time of use is counted on the attack pod and not on the bench.
  EXPECT_GT(game.Pod(0)->usedTime, 1);
  EXPECT_EQ(game.Pod(8)->usedTime, 0);
}

TEST(Merging, ATowerShuffledAwayWhileInHandIsPutDownWhereItNowStands) {
  PlainMatch game;
  const Ref<Tower> tower = game.Place("Cinder", 0);
  game.player->towerMerge->DragTower(game.Pod(0));
  // Moves the tower from pod 0 to pod 4 behind the back of the drag, which began on pod 0.
  game.Pod(0)->ClearPod(true);
  game.Pod(4)->AddTower(tower);
  game.Step(2);
  game.player->towerMerge->DropTower();
  EXPECT_EQ(tower->Position(), game.Pod(4)->Position());
  EXPECT_EQ(tower->sortingGroup->order, tower->defaultSortingGroup);
}

TEST(Merging, ASwappingDragonJoinsItsGroupEvenPastADragonWithoutAnAbility) {
  PlainMatch game;
  Special swapper;
  swapper.connectBuff = true;
  game.Dragon("Eddy").ability = &swapper;
  const Ref<Tower> eddy = game.Place("Eddy", 0);
  game.Place("Eddy", 8);
  game.Place("Halo", 1);
  // Eddy changes places with Halo and lands beside the other Eddy. Halo has no ability to compare,
  // which must not keep the group of two from forming.
  game.DragPod(8, 1);
  EXPECT_EQ(Count(*eddy->connections), 2);
}

TEST(Merging, TheBotsSwapKeepsItsColoursAndLeavesThePlayersAlone) {
  PlainMatch game({.attackSystem = true});
  for (const Ref<PlayerManager>& side : {game.player, game.opponent}) {
    game.SetAttackPods({0}, side);
    side->towerMerge->EnableSwapping(game.Place("Cinder", 4, side)->currentPod);
  }
  // Removing the dragon chosen for the swap calls it off on that side alone.
  game.opponent->towerPods[4]->RemoveTower();
  EXPECT_FALSE(game.opponent->towerMerge->swappingEnabled);
  EXPECT_TRUE(game.player->towerMerge->swappingEnabled);
  const TowerPod& pod = *game.opponent->towerPods[0];
  EXPECT_EQ(pod.icon->sprite, pod.opponentSpriteTransparentIcon);
}
