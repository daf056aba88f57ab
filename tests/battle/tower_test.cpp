/*
 * Follows towers through their whole life: damage and firing rate, merging, poison and stun,
 * abilities, linked groups and death. A test usually adjusts the shared dragon data first, places
 * towers on numbered pods, then fires single shots or lets game time pass. Zombies start with
 * round health values, so the loss tells how many shots landed and how hard they were. Abilities
 * are attached before the tower is placed, and spies count or inspect their triggers.
 */
#include "battle/plain_match.h"
#include "battle/projectiles/projectile.h"
#include "battle/towers/tower_bars.h"
#include "core/analytics/match_analytics_events.h"

namespace {
// The effect's own name serves as its key, so different kinds given to one store stay apart.
void Give(StatusEffectsManager& store, StatusEffectType type, bool isPercent, float amount) {
  store.AddStatusEffect(std::string(EnumName(type)), StatusEffect(type, isPercent, amount, 0), amount);
}

void Hurt(Ref<Tower> tower, int damage) { tower->ReceiveDamage(damage, ProjectileEffectOnHit::None, false); }
}  // namespace

TEST(Towers, DamageTakesEveryBonusInOrder) {
  PlainMatch game;
  Ability link;
  link.specialEffectTrigger = SpecialEffectTrigger::ActiveAbility;
  link.connectBuff = true;
  link.connectBuffParam = 10;
  game.Dragon("Cinder").ability = &link;
  const Ref<Tower> tower = game.Place("Cinder", 0);
  // Disabled neighbours do not shoot, but they still count as Cinders and as links for the tower
  // on pod 0.
  for (int pod : {1, 3}) game.Place("Cinder", pod)->SetEnabled(false);
  tower->SetMergeLevel(2);
  tower->towerLevel = 3;
  tower->hitsInRow = 2;
  Give(game.player->StatusEffectsManager(), StatusEffectType::IncreaseDamage, true, 50);
  Give(tower->StatusEffectsManager(), StatusEffectType::IncreaseDamage, false, 2);
  Give(tower->StatusEffectsManager(), StatusEffectType::IncreaseDamagePerHit, true, 10);
  Give(tower->StatusEffectsManager(), StatusEffectType::IncreaseDamagePerUnitsNo, false, 4);

  // 10 + 20 + 3 = 33; the side makes it 49, the tower 51; two hits add 5 each, three Cinders 4 each, two links 10 each.
  const Ref<Enemy> zombie = game.ZombieAt(0);
  game.ShootOnce(tower, zombie);
  // Fractions are dropped on the way: 33 * 1.5 = 49.5 becomes 49, and a tenth of 51 becomes 5. The
  // sum is 51 + 2 * 5 + 3 * 4 + 2 * 10 = 93.
  EXPECT_EQ(zombie->health, 1000 - 93);
  EXPECT_EQ(game.player->totalDamage.at(tower->unitObject), 93);
}

TEST(Towers, FireAtTheIntervalOfTheirLevelsAndEffects) {
  PlainMatch game;
  game.Dragon("Cinder").attackInterval[1] = 0.2f;
  const Ref<Tower> tower = game.Place("Cinder", 0);
  tower->SetMergeLevel(1);
  Give(game.player->StatusEffectsManager(), StatusEffectType::IncreaseAttackSpeed, true, -50);
  Give(tower->StatusEffectsManager(), StatusEffectType::DecreaseAttackSpeedOfOpponent, false, 0.6f);
  Give(tower->StatusEffectsManager(), StatusEffectType::IncreaseAttackSpeed, true, -50);
  const Ref<Enemy> zombie = game.ZombieAt(-1);
  game.Wait(2.4f);
  // The order of the steps matters. The level takes 0.2 off a base of 1 second, the side halves
  // 0.8 to 0.4, the rival's effect adds 0.6 to make 1.0, and the tower's own effect halves that to
  // 0.5.
  EXPECT_FLOAT_EQ(tower->currentStats.fireRate, 0.5f);
  // Five shots fit into 2.4 seconds because the first does not wait for a full interval.
  EXPECT_EQ(zombie->health, 1000 - 5 * 20);
}

TEST(Towers, CapturedDragonsGrowDamageButNotHealthAtTheirOwnersLevel) {
  PlainMatch game;
  UnitItemData& type = *game.opponent->playerUnits.at(2);
  // Without a level of its own for this dragon, the player can't be the source of any growth seen
  // below.
  game.player->cardLevels.erase(type.unitData);
  game.opponent->cardLevels[type.unitData] = 9;
  ASSERT_TRUE(game.player->AddTower(game.IndexOfType(type.name), {}, false, true, -1));
  const Ref<Tower> tower = game.player->Towers().at(0);
  EXPECT_EQ(tower->cardData, game.opponent->playerCards.at(2));
  EXPECT_EQ(tower->maxHealth, 100);
  EXPECT_TRUE(tower->manaIcon->IsActive());

  const Ref<Enemy> zombie = game.ZombieAt(0);
  game.ShootOnce(tower, zombie);
  // Guards the next check: if level 9 added nothing, comparing with the grown value would prove
  // nothing.
  EXPECT_GT(1000 - zombie->health, 10);
  EXPECT_EQ(1000 - zombie->health, ToInt(type.Grown(AttributeType::Damage, 10, 9)));
}

TEST(Towers, FocusFireLetsGoOnTheShotThatFindsItsCounterAtZero) {
  PlainMatch game;
  // The first hit leaves 990 against 995, so a tower that chose afresh for every shot would switch
  // at once.
  game.Dragon("Cinder").targeting = {.targetingType = TargetingType::MostHealth, .amountOfShots = 3};
  const Ref<Enemy> first = game.ZombieAt(-1, 1000);
  const Ref<Enemy> second = game.ZombieAt(0, 995);
  const Ref<Tower> tower = game.Place("Cinder", 0);
  game.Wait(2.5f);
  // The counter holds repeats on the same target, so three shots make two.
  EXPECT_EQ(tower->hitsInRow, 2);
  game.Wait(2);
  // The first pick and three more shots stay on one zombie, 1000 - 4 * 10. The fifth finds the
  // counter at zero and chooses again, now the one with 995.
  EXPECT_EQ(first->health, 960);
  EXPECT_EQ(second->health, 985);
}

TEST(Towers, MergeLevelIsClampedBeforeItsTriggerAndAResultWaitsForItsSide) {
  PlainMatch game;
  SpyAbility spy(SpecialEffectTrigger::MergeLevelChanged);
  std::vector<int> levels;
  spy.onFired = [&](Tower& tower) {
    // The trigger may use the side and the card, so both must be set on a merge result before its
    // level changes.
    EXPECT_TRUE(tower.playerManager && tower.cardData);
    levels.push_back(tower.mergeLevel);
  };
  // The spy goes on the whole deck, so the merge is heard whichever dragon results from it.
  for (UnitItemData* type : game.player->playerUnits) type->unitData->ability = &spy;
  const Ref<Tower> tower = game.Place("Cinder", 0);
  for (int level : {9, -3}) tower->SetMergeLevel(level);
  EXPECT_EQ(tower->borderShape->sprite, game.config->borderLevelSprites.at(0));
  game.Place("Cinder", 1);
  game.DragPod(0, 1);
  // 9 is cut to 4 and -3 to 0 before the spy sees them, and the merge of two level 0 towers
  // reports 1. Placing a tower reports nothing.
  EXPECT_EQ(levels, (std::vector{4, 0, 1}));
}

TEST(Towers, DieOnceAndAreRecounted) {
  PlainMatch game;
  const Ref<Tower> tower = game.Place("Cinder", 0);
  game.Place("Cinder", 1);
  Hurt(tower, 0);
  EXPECT_FALSE(tower->healthBar);
  Hurt(tower, 25);
  EXPECT_FLOAT_EQ(tower->healthBar->healthFill->fill, 0.75f);
  EXPECT_TRUE(Sight::Shows("25"));

  Hurt(tower, 75);
  // The second blow hits a tower that is already dead, and must not count another kill or lower
  // the unit count again.
  Hurt(tower, 75);
  EXPECT_EQ(tower->health, 0);
  EXPECT_EQ(game.opponent->killedUnits, 1);
  EXPECT_EQ(game.player->unitsCount.at(tower->unitObject), 1);
  EXPECT_TRUE(game.Pod(0)->used && !game.Pod(0)->occupied);
  game.Step();
  // After a frame the reference tests as false although its fields can still be read. The check of
  // the bar relies on that.
  EXPECT_FALSE(tower || tower->healthBar->object->IsActive());
}

TEST(Towers, PoisonKillsUnlessTheTowerIsMovedAndTheDeadDoNothingMore) {
  PlainMatch game;
  SpyAbility spy(SpecialEffectTrigger::Alawys);
  // Any trigger from a tower without health fails here, so the spy watches all three towers while
  // they die.
  spy.onFired = [](Tower& tower) { EXPECT_GT(tower.health, 0); };
  game.Dragon("Cinder").ability = &spy;
  const Ref<Tower> left = game.Place("Cinder", 0);
  const Ref<Tower> moved = game.Place("Cinder", 1);
  const Ref<Tower> ticking = game.Place("Cinder", 2);
  for (const Ref<Tower>& tower : {left, moved}) tower->SetPoisonTime(5);
  Give(ticking->StatusEffectsManager(), StatusEffectType::Poisoned, false, -40);
  game.Wait(2.5f);
  // Two ticks of 40 have passed. The third would take the remaining 20, so this tower dies during
  // the second wait.
  EXPECT_EQ(ticking->health, 20);
  // Moving happens at 2.5 of the 5 seconds. The poison ends with the move, while the tower left
  // behind dies before 5.2 seconds.
  game.Pod(1)->ClearPod(true);
  game.Pod(4)->AddTower(moved);
  game.Wait(2.7f);
  EXPECT_FALSE(left);
  EXPECT_FALSE(ticking);
  EXPECT_EQ(moved->health, 100);
}

TEST(Towers, StunAndCooldownHoldBackShotsAndAbilities) {
  PlainMatch game;
  SpyAbility main(SpecialEffectTrigger::OnHit);
  SpyAbility matching(SpecialEffectTrigger::OnKill);
  SpyAbility mismatched(SpecialEffectTrigger::OnKill);
  main.useCooldown = true;
  main.cooldownTime = 3;
  game.Dragon("Cinder").ability = &main;
  // A secondary ability runs when the trigger in its entry equals the ability's own. It then fires
  // along with the main one: matching counts two hits here although nothing was killed.
  game.Dragon("Cinder").secondaryAbilities = {{SpecialEffectTrigger::OnKill, &matching},
                                              {SpecialEffectTrigger::OnHit, &mismatched}};
  const Ref<Enemy> zombie = game.ZombieAt(-1);
  const Ref<Tower> tower = game.Place("Cinder", 0);
  tower->stunDuration = 2;
  tower->SetIsStunned(true);
  game.Wait(1.9f);
  EXPECT_EQ(zombie->health, 1000);
  game.Wait(3);
  // The stun ends at 2 seconds and the first shot follows. The main ability's cooldown of 3
  // seconds also holds back the next shot until about 5, so there is one hit at 4.9 and a second
  // by 5.6.
  EXPECT_EQ(zombie->health, 990);
  game.Wait(0.7f);
  EXPECT_EQ(zombie->health, 980);
  EXPECT_EQ(std::tuple(main.fired, matching.fired, mismatched.fired), std::tuple(2, 2, 0));
}

TEST(Towers, TimedAbilitiesComeSoonerAtHigherLevels) {
  PlainMatch game;
  SpyAbility spy(SpecialEffectTrigger::Timely);
  spy.triggerTime = 4;
  spy.mergeLevelTime = {0, 3, 3, 3, 3};
  game.Dragon("Cinder").ability = &spy;
  game.Place("Cinder", 0)->SetMergeLevel(1);
  game.Wait(3.9f);
  EXPECT_EQ(spy.fired, 0);
  game.Wait(2.5f);
  // The first trigger takes the full 4 seconds. After that level 1 shortens the wait to 4 - 3 = 1,
  // giving triggers at about 4, 5 and 6 seconds.
  EXPECT_EQ(spy.fired, 3);
}

TEST(Towers, ChargeOnlyOnAnAttackPodAndWaitForATap) {
  PlainMatch game({.attackSystem = true});
  game.SetAttackPods({0}, game.player);
  ActiveAbility& active = *game.Dragon("Cinder").activeAbility;
  active.triggeringCriteria = TriggeringCriteria::DamageDealt;
  active.triggerValue = 20;
  active.triggerValueMultiplier = 1;
  const Heard<PVP_AA_ACTIVE> announced;
  const Ref<Tower> attacker = game.Place("Cinder", 0);
  const Ref<Tower> supporter = game.Place("Cinder", 1);
  const Ref<Tower> victim = game.Place("Dusk", 4, game.opponent);
  const Ref<Enemy> zombie = game.ZombieAt(0);
  for (const Ref<Tower>& tower : {attacker, supporter}) game.ShootOnce(tower, zombie);
  // One hit of 10 fills half of the 20 that are needed. The supporter made the same hit on an
  // ordinary pod and gathers nothing.
  EXPECT_FLOAT_EQ(attacker->abilityBar->healthFill->fill, 0.5f);
  EXPECT_FALSE(supporter->abilityBar || supporter->activeAbilityCharge > 0);

  Give(attacker->StatusEffectsManager(), StatusEffectType::LockActiveAbility, false, 0);
  // This hit would bring the damage to 20, but the lock keeps the ability from becoming ready.
  game.ShootOnce(attacker, zombie);
  EXPECT_FALSE(attacker->activeAbilityCharged);
  attacker->StatusEffectsManager().ClearEffects();
  game.ShootOnce(attacker, zombie);
  EXPECT_TRUE(attacker->activeAbilityCharged && attacker->abilityBar->glowEffect->IsActive());
  EXPECT_EQ(announced.size(), 1u);

  game.TapAt(game.OnScreen(0));
  EXPECT_EQ(attacker->activeAbilityCharge, 0);
  EXPECT_TRUE(game.WaitUntil([&] { return victim->health < 100; }));

  // The next wave asks for 20 + 20.
  game.match->waveNumber = 1;
  attacker->SetActiveAbilityCharge(39);
  EXPECT_FALSE(attacker->activeAbilityCharged);
  attacker->SetActiveAbilityCharge(40);
  // Leaving the attack pod for an ordinary one takes away both the full charge and its bar.
  game.Pod(0)->ClearPod(true);
  game.Pod(2)->AddTower(attacker);
  EXPECT_FALSE(attacker->activeAbilityCharged || attacker->abilityBar);
}

TEST(Towers, GroupsFollowTouchingPodsOfOneDragon) {
  PlainMatch game;
  Ability link;
  link.connectBuff = true;
  game.Dragon("Cinder").ability = &link;
  const auto groupSizes = [&] {
    std::vector<int> sizes;
    for (const Ref<Tower>& tower : game.player->Towers())
      sizes.push_back(tower->connections ? Count(*tower->connections) : 0);
    return sizes;
  };
  for (int pod : {0, 1, 2, 3, 8}) game.Place("Cinder", pod);
  game.Place("Dusk", 5);
  // Sizes come in pod order: the Dusk on pod 5 has no link and gives 0, while the lone Cinder on
  // pod 8 is a group of 1.
  EXPECT_EQ(groupSizes(), (std::vector{4, 4, 4, 4, 0, 1}));
  game.DragToBin(1);
  // Pod 1 was the bridge. Pods 0 and 3 still touch, and pod 2 is left alone.
  EXPECT_EQ(groupSizes(), (std::vector{2, 1, 2, 0, 1}));
}

TEST(Towers, EveryDragonFightsWithItsOwnShot) {
  TestMatch game;
  std::vector<int> shotIds;
  for (const UnitItemData* type : game.match->unitsInventory->items) {
    SCOPED_TRACE(type->name);
    EXPECT_FALSE(Contains(shotIds, type->unitData->projectile->ID));
    shotIds.push_back(type->unitData->projectile->ID);
    for (float x : {-2.f, 0.f, 2.f}) game.Zombie(100000)->SetPosition({x, -2.12f});
    EXPECT_EQ(game.Place(type->name, 4)->unitObject, type->unitData);
    const auto anyHurt = [&] {
      return std::ranges::any_of(game.player->enemySpawner->enemies, [](const auto& z) { return z->health < 100000; });
    };
    const bool shoots = type->unitData->targeting.targetingType != TargetingType::None;
    // A dragon without targeting must hurt nobody, and 3 seconds are enough to see that. The
    // others get up to a minute, as slow ones may need it.
    EXPECT_EQ(game.WaitUntil(anyHurt, shoots ? 60 : 3), shoots);
    for (const Ref<TowerPod>& pod : game.player->towerPods) pod->RemoveTower();
    game.player->enemySpawner->RemoveEnemies(true, false);
    // Gives shots still in flight time to end, so they can't hurt the next dragon's zombies.
    game.Wait(6);
  }
}
