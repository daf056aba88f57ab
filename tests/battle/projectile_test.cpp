/*
 * Fires towers' shots and zombies' throws at targets in known places and checks the damage, the
 * choice of further victims and what happens when a target leaves during the flight. ShootOnce
 * sends one shot from a tower and waits until it has landed, while Throw builds a projectile that
 * the test itself must aim with Init. Positions and health are chosen so that the expected damage
 * can be worked out by hand, with fractions cut off.
 */
#include "battle/projectiles/projectile.h"

#include "abilities/bosses/boss_ability.h"
#include "abilities/fx/fx_manager.h"
#include "abilities/fx/vfx.h"
#include "battle/plain_match.h"
#include "battle/projectiles/projectile_zombie.h"

namespace {
std::vector<int> DamageTaken(const std::vector<Ref<Enemy>>& zombies) {
  std::vector<int> taken;
  // Holds for zombies that started with 1000 health, the default of ZombieAt.
  for (const Ref<Enemy>& zombie : zombies) taken.push_back(1000 - zombie->health);
  return taken;
}

Ref<Projectile_Zombie> Throw(TestGame& game, const std::string& trajectory, Vec2 from) {
  // Doubled braces come out of the formatter as single ones; the lone pair receives the
  // trajectory.
  const Ref<SceneObject> thrown = game.Spawn(fmt::format(
      "{{name: Rock, Projectile_Zombie: {{speed: 5, arcHeight: 1, staticMoveTime: 0.3, projectileTrajectory: {}}}}}",
      trajectory));
  thrown->SetPosition(from);
  return thrown->GetComponent<Projectile_Zombie>();
}
}  // namespace

TEST(Projectiles, ArmourAndCriticalHits) {
  struct Case {
    float armor, penetration, critChance;
    int damage;
  };
  PlainMatch game;
  game.Type("Cinder").stats.attack = 45;
  const Ref<Tower> tower = game.Place("Cinder", 0);
  tower->cardData->SavedData->baseStats.critMultiplier = 2.5f;
  // Penetration is taken off the armour, but not below zero: 45 x (1 - 0.25) = 33, and 0.75
  // against 0.25 still gives 45. A critical hit multiplies what armour has left, already cut to a
  // whole number: 22 x 2.5 = 55. A chance of -1 rules it out.
  for (const Case& c : {Case{0.5f, 0, -1, 22}, {0.5f, 0.25f, -1, 33}, {0.25f, 0.75f, -1, 45}, {0.5f, 0, 100, 55}}) {
    game.Dragon("Cinder").armorPenetration = c.penetration;
    game.Dragon("Cinder").criticalDamageChance = c.critChance;
    const Ref<Enemy> zombie = game.ZombieAt(0);
    zombie->armor = c.armor;
    game.ShootOnce(tower, zombie);
    EXPECT_EQ(1000 - zombie->health, c.damage);
  }
}

TEST(Projectiles, SplashFallsOffFromWhereTheTargetStoodAndIsNeverCritical) {
  PlainMatch game;
  game.Type("Cinder").stats.attack = 100;
  game.Dragon("Cinder").criticalDamageChance = 100;
  game.Dragon("Cinder").targeting = {.AOE = AOEType::Splash, .AOE_Size = 1, .AOE_Falloff = 0.5f};
  const Ref<Tower> tower = game.Place("Cinder", 0);
  tower->cardData->SavedData->baseStats.critMultiplier = 2;
  const Ref<Enemy> target = game.ZombieAt(0, 150);
  game.ZombieAt(0.25f, 1);
  const std::vector bystanders{game.ZombieAt(0.5f), game.ZombieAt(-0.75f), game.ZombieAt(1.5f)};
  game.ShootOnce(tower, target);
  // The share falls evenly from 1 at the centre to 0.5 at the edge, one unit away: 100 x (1 - 0.5
  // x 0.75) = 62. At 1.5 there is no damage.
  EXPECT_EQ(DamageTaken(bystanders), (std::vector{75, 62, 0}));
  // The target's critical hit counts in full, 200, although it had 150 health. The zombie at 0.25
  // adds 87 despite its single point of health.
  EXPECT_EQ(game.player->totalDamage.at(tower->unitObject), 200 + 87 + 75 + 62);
  // Both have crossed, which counts as no kill.
  EXPECT_EQ(game.opponent->enemySpawner->EnemyCount(), 2);
  EXPECT_EQ(tower->creepsKilled, 0);
}

TEST(Projectiles, ChainsJumpToTheNearestAndStartAfreshEveryTime) {
  PlainMatch game;
  game.Type("Cinder").stats.attack = 100;
  game.Dragon("Cinder").targeting = {.AOE = AOEType::Chain, .AOE_Size = 3, .AOE_Falloff = 0.5f};
  const Ref<Tower> tower = game.Place("Cinder", 0);
  const std::vector zombies{game.ZombieAt(2.7f), game.ZombieAt(-0.5f), game.ZombieAt(-1.5f), game.ZombieAt(-2)};
  game.ShootOnce(tower, zombies[3]);
  // The chain starts at -2 and weakens with each jump, whatever its length: 100 x (1 - 0.5 x 1 /
  // 3) = 83, then 100 x (1 - 0.5 x 2 / 3) = 66.
  EXPECT_EQ(DamageTaken(zombies), (std::vector{0, 66, 83, 100}));
  // From the oldest zombie the chain goes nowhere.
  game.ShootOnce(tower, zombies[0]);
  EXPECT_EQ(DamageTaken(zombies), (std::vector{100, 66, 83, 100}));
  // Zombies struck by the first chain must be open to a new one: they take 100, 83 and 66 more, in
  // the order of the jumps.
  game.ShootOnce(tower, zombies[1]);
  EXPECT_EQ(DamageTaken(zombies), (std::vector{100, 166, 166, 166}));

  // A chain that empties the path leaves no mark on the pooled zombie.
  game.player->enemySpawner->RemoveEnemies(true, false);
  const Ref<Enemy> crossing = game.ZombieAt(0, 1);
  game.ShootOnce(tower, crossing);
  // Brings the same zombie back from the other path. Were it still marked as struck, the last
  // chain would pass over it and the 83 of a first jump would be missing.
  game.opponent->enemySpawner->EnemyChangePath(crossing);
  crossing->SetHealth(1000);
  crossing->SetPosition({-1, -2.12f});
  std::vector<Ref<Enemy>>& path = game.player->enemySpawner->enemies;
  game.ZombieAt(2.7f);
  std::swap(path.front(), path.back());
  game.ShootOnce(tower, game.ZombieAt(-2));
  EXPECT_EQ(crossing->health, 1000 - 83);
}

TEST(Projectiles, AShotIsDroppedWhenItsTargetCrossesAndASecondDeathIsAKill) {
  PlainMatch game;
  const Ref<Tower> tower = game.Place("Cinder", 8);
  const Ref<Enemy> zombie = game.ZombieAt(-2);
  game.Step(2);
  ASSERT_EQ(game.player->projectileManager->ProjectileCount(), 1);
  zombie->ChangePath();
  // Read after the crossing, so that the comparison sees nothing but the effect of the shot.
  const int health = zombie->health;
  game.Wait(1);
  EXPECT_EQ(game.player->projectileManager->ProjectileCount(), 0);
  EXPECT_EQ(zombie->health, health);

  const Ref<Enemy> returned = game.ZombieAt(0, 5);
  // Marks the zombie as one that has crossed before; its next death is final and counts for the
  // tower.
  returned->secondPath = true;
  game.ShootOnce(tower, returned);
  EXPECT_EQ(tower->creepsKilled, 1);
}

TEST(Projectiles, ThrowsReachAPodOnTheirOwnLevelAndStunAndAfflictItsTower) {
  PlainMatch game;
  EnemyAbility chill;
  chill.id = "chill";
  chill.projectileAppliesSE = true;
  chill.statusEffect = StatusEffect(StatusEffectType::DecreaseAttackSpeedOfOpponent, true, 50, 5);
  const Ref<Enemy> thrower = game.ZombieAt(0);
  int pod = 0;
  for (const char* trajectory : {"StraightLine", "Parabola", "Snap"}) {
    const Ref<Tower> tower = game.Place("Cinder", pod);
    // The throw starts two units to the left of its tower, at the same height.
    const Ref<Projectile_Zombie> rock = Throw(game, trajectory, tower->Position() - Vec2{2, 0});
    rock->Init(thrower, game.Pod(pod++), 30, &chill, true, 2, nullptr);
    // The reference turns empty when the throw has landed and is gone.
    ASSERT_TRUE(game.WaitUntil([&] { return !rock; })) << trajectory;
    EXPECT_EQ(tower->health, 70);
    EXPECT_TRUE(tower->isStunned && tower->StatusEffectsManager().Contains("chill"));
  }
}

TEST(Projectiles, ThrowsStopAtAnEmptiedPodAndAlwaysReportBack) {
  PlainMatch game;
  int reports = 0;
  // Three ways to lose the tower: damage equal to its 100 health, the special value that removes
  // it outright, and a pod emptied while the throw is in the air. All three must still report a
  // hit.
  for (const int damage : {100, Projectile_Zombie::kRemovesTower, 0}) {
    const Ref<Tower> tower = game.Place("Cinder", 0);
    const Ref<Projectile_Zombie> rock = Throw(game, "StraightLine", {});
    rock->Init(nullptr, game.Pod(0), damage, nullptr, true, 2, nullptr);
    rock->OnHit.Add([&] { ++reports; });
    if (damage == 0) game.Pod(0)->RemoveTower();
    ASSERT_TRUE(game.WaitUntil([&] { return !rock; }));
    // The tower must be gone and must not keep the stun of 2 that came with the throw.
    EXPECT_FALSE(tower || tower->stunDuration > 0);
    EXPECT_EQ(game.player->unitsCount.at(tower->unitObject), 0);
  }
  EXPECT_EQ(reports, 3);
}

TEST(Projectiles, AChainGoesOnFromWhereAZombieThatCrossedWasStruck) {
  PlainMatch game;
  game.Type("Cinder").stats.attack = 100;
  // A falloff of 1 keeps the full damage at each jump. Both zombies with one point of health cross
  // when struck, so the third must be found from the place where the second stood.
  game.Dragon("Cinder").targeting = {.AOE = AOEType::Chain, .AOE_Size = 3, .AOE_Falloff = 1};
  const std::vector survivors{game.ZombieAt(-2.7f), game.ZombieAt(0.5f)};
  game.ZombieAt(1.5f, 1);
  game.ShootOnce(game.Place("Cinder", 0), game.ZombieAt(2.5f, 1));
  EXPECT_EQ(game.opponent->enemySpawner->EnemyCount(), 2);
  EXPECT_EQ(DamageTaken(survivors), (std::vector{0, 100}));
}

TEST(Projectiles, AHomingShotLandsOnATargetWithinOneStep) {
  PlainMatch game;
  const Ref<Enemy> zombie = game.ZombieAt(0);
  const Ref<Projectile> shot =
      game.Spawn("{name: Shot, Projectile: {speed: 60, projectileTrajectory: Homing}}")->GetComponent<Projectile>();
  // Half a unit is less than the shot covers in one step at this speed, so it must stop on the
  // target and not fly past.
  shot->SetPosition(zombie->Position() + Vec2{0.5f, 0});
  shot->target = zombie;
  shot->Advance();
  EXPECT_EQ(shot->Position(), zombie->Position());
}

TEST(Projectiles, AThrowTakesItsMarkerOffAnEmptiedPod) {
  PlainMatch game;
  const Ref<VFX> marker = FxManager::ShowHeld("FX_Stun", game.Place("Cinder", 0)->currentPod->object);
  Throw(game, "StraightLine", {})->Init(nullptr, game.Pod(0), 1, nullptr, false, 0, marker);
  game.Pod(0)->RemoveTower();
  // Emptying the pod does not release the marker; the throw that was given it has to do so.
  ASSERT_TRUE(marker->isInUse);
  game.Step(2);
  EXPECT_FALSE(marker->isInUse);
}
