/*
 * Sends zombies along a side's path and checks how they walk, suffer, die, cross to the rival and
 * return to their pool. The fixture holds a match with simple numbers and an ability that counts
 * its calls. Tests spawn a zombie, change its speed, health or effects directly, and then strike
 * it or let time pass. Because zombies are reused, several tests look at what must be reset or
 * dropped between two lives.
 */
#include <set>

#include "abilities/bosses/boss_ability.h"
#include "abilities/fx/vfx.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/towers/targeting.h"
#include "support/test_match.h"

namespace {
struct CountingAbility : EnemyAbility {
  void OnDieTrigger(Ref<Enemy>) override { ++deaths; }
  void TriggerAbility(Ref<Enemy>) override { ++triggers; }

  int deaths = 0;
  int triggers = 0;
};

struct Zombies : testing::Test {
  static void Hit(Ref<Enemy> zombie, int damage) { zombie->ReceiveDamage(damage, ProjectileEffectOnHit::None, false); }
  static void Afflict(Ref<Enemy> zombie, StatusEffectType type, float amount, bool percent = false) {
    zombie->StatusEffectsManager().AddStatusEffect("test", StatusEffect(type, percent, amount, 0), amount);
  }
  static int Mana(Ref<PlayerManager> side) { return side->resourcesManager->resources; }

  // Changes the shared shambler data, so it has to run before the zombies of a test are spawned.
  void GiveShamblersTheAbility(float triggerTime) {
    Creep& shambler = Assets::Get<Creep>("zombies/shambler");
    ability.triggerTime = triggerTime;
    shambler.ability = &ability;
    shambler.useAbility = true;
  }

  // How often the pool hands this zombie out before it runs dry.
  int CopiesInPool(Ref<Enemy> zombie) const {
    int copies = 0;
    // Takes zombies out without putting them back, so the pool is empty afterwards and this
    // belongs at the end of a test. A zombie returned twice would be counted twice.
    while (const Ref<Enemy> idle = game.match->enemiesPool.at(zombie->creepObject).GetObject(0)) {
      if (idle == zombie) ++copies;
    }
    return copies;
  }

  // Declared before the match so that it is destroyed after it: shamblers may hold a pointer to it
  // until the match is gone.
  CountingAbility ability;
  TestMatch game{{.prepare = [](MatchConfig& config) {
    config.initialResource = 0;
    config.baseCreepHealth = 40;
    config.difficultyMultCoeff = 5;
    config.difficultyExponent = 1;
    config.bossKillResourceMult = 0.5f;
  }}};
  // Bound while the fixture is built, so it must stay below the match it refers to.
  EnemySpawner& path = *game.player->enemySpawner;
};
}  // namespace

TEST_F(Zombies, CrossOnceWithFreshHealthAndPayTheSideThatKilledThem) {
  const Ref<Enemy> zombie = game.Zombie(10);
  zombie->resources = 10;
  zombie->healthMultiplier = 1.5f;
  game.match->difficultySteps = 3;
  game.player->killedBossCount = 3;
  Hit(zombie, 10);
  EXPECT_EQ(Mana(game.player), 15);
  EXPECT_EQ(zombie->enemySpawner, game.opponent->enemySpawner);
  // Health is worked out anew for the crossing: 40 + 5 * 3 = 55, times 1.5 is 82.5, cut to 82.
  EXPECT_EQ(zombie->health, 82);
  EXPECT_EQ(path.EnemyCount(), 0);

  // This death is final, since a zombie crosses once. The further blow below must neither pay
  // again nor return it to the pool a second time.
  Hit(zombie, 82);
  const int paid = Mana(game.opponent);
  EXPECT_GT(paid, 0);
  Hit(zombie, 82);
  EXPECT_EQ(zombie->health, 0);
  EXPECT_EQ(Mana(game.opponent), paid);
  EXPECT_EQ(game.opponent->enemySpawner->EnemyCount(), 0);
  EXPECT_EQ(CopiesInPool(zombie), 1);
}

TEST_F(Zombies, WalkAtTheirSlowedSpeedAndStandWhileStunned) {
  GiveShamblersTheAbility(1.5f);
  const Ref<Enemy> zombie = game.Zombie(1000);
  const float whole = zombie->GetDistance();
  zombie->speed = 2;
  // The effect is added in the frame of the spawn, before the zombie has started.
  Afflict(zombie, StatusEffectType::DecreaseTargetMovementSpeed, -25, true);
  game.Wait(1);
  // A speed of 2 slowed by 25 percent covers 1.5 in one second.
  EXPECT_NEAR(whole - zombie->GetDistance(), 1.5f, 0.05f);

  zombie->stunDuration = 2;
  zombie->SetIsStunned(true);
  game.Wait(1.9f);
  EXPECT_NEAR(whole - zombie->GetDistance(), 1.5f, 0.05f);
  // The ability's clock stands still as well. It had run 1 of its 1.5 seconds, and would have
  // fired during the stun otherwise.
  EXPECT_EQ(ability.triggers, 0);
  game.Wait(0.8f);
  EXPECT_FALSE(zombie->IsStunned());
  // About 0.7 seconds remain after the stun, enough for the missing half second but not for a
  // second trigger.
  EXPECT_EQ(ability.triggers, 1);
}

TEST_F(Zombies, StopAtOnceWhenTheirOwnPoisonKillsThem) {
  GiveShamblersTheAbility(0);
  game.match->InTutorial = true;
  const Ref<Enemy> zombie = game.Zombie(5);
  Afflict(zombie, StatusEffectType::Poisoned, -5);
  int triggersAtDeath = -1;
  // Records the count at the moment of death, so a trigger later in the same frame would also be
  // noticed.
  zombie->OnDie.Add([&] { triggersAtDeath = ability.triggers; });
  game.Wait(1.5f);
  EXPECT_TRUE(zombie->IsDead);
  EXPECT_EQ(ability.triggers, triggersAtDeath);
}

TEST_F(Zombies, TakeExposedDamageAndShockWithoutAnIceLook) {
  const Ref<Enemy> zombie = game.Zombie(100);
  // A shock must work for a zombie that has no ice effects to show.
  zombie->iceEffect.clear();
  Afflict(zombie, StatusEffectType::Exposed, 50, true);
  zombie->ReceiveDamage(15, ProjectileEffectOnHit::Shock, false);
  // Exposed raises 15 by half to 22.5, which is cut to 22. The number shown on screen is this
  // raised damage.
  EXPECT_EQ(zombie->health, 78);
  EXPECT_TRUE(zombie->shockEffect.at(0)->isInUse);
  EXPECT_TRUE(zombie->creepHitted->IsActive());
  game.Expect("22", 0.1f);
  game.Wait(1);
  EXPECT_FALSE(zombie->creepHitted->IsActive());
  EXPECT_FALSE(Sight::Shows("22"));
}

TEST_F(Zombies, LeaveAPoisonCloudWhenPlagued) {
  const Ref<Enemy> zombie = game.Zombie(1);
  Afflict(zombie, StatusEffectType::SpawnPoisonCloudOnKill, 7);
  const Ref<Enemy> bystander = game.Zombie(100);
  Hit(zombie, 1);
  ASSERT_TRUE(game.WaitUntil([&] { return bystander->health < 100; }));
  // The cloud takes the amount of the effect, 7, from a zombie that was never hit itself.
  EXPECT_EQ(bystander->health, 93);
}

TEST_F(Zombies, ABountyGoesToTheOtherSideIfThereIsOne) {
  game.match->InTutorial = true;
  for (const bool hasRival : {true, false}) {
    const Ref<Enemy> zombie = game.Zombie(1, "shambler", hasRival ? game.opponent : game.player);
    // Leaves the bounty as the sole income from the kill.
    zombie->resources = 0;
    Afflict(zombie, StatusEffectType::IncreaseManaOnKillMonster, 30);
    if (!hasRival) game.match->opponent = nullptr;
    Hit(zombie, 1);
    // The first pass pays 30 for a zombie on the rival's path. The total is still 30 after the
    // second, because without a rival nobody is paid.
    EXPECT_EQ(Mana(game.player), 30);
    EXPECT_EQ(Mana(game.opponent), 0);
  }
}

TEST_F(Zombies, AWipeDropsTheirDeathAbilityUnrun) {
  GiveShamblersTheAbility(100);
  const Ref<Enemy> zombie = game.Zombie(50);
  game.Zombie(20);
  // The wipe returns the health it removed, 50 + 20.
  EXPECT_EQ(path.RemoveEnemies(false, false), 70);
  EXPECT_EQ(ability.deaths, 0);

  while (game.Zombie(1) != zombie) continue;
  // Spawning went on until the pool handed out the same zombie again. One death now counts once,
  // so nothing was left over from its wiped life.
  Hit(zombie, 1);
  EXPECT_EQ(ability.deaths, 1);
}

TEST_F(Zombies, TheOneThatFellsTheCastleReturnsToItsPoolOnce) {
  game.player->SetCastleHealth(1);
  const Ref<Enemy> zombie = game.Zombie(1);
  // High speed brings the zombie to the castle quickly, where it takes the last heart and ends the
  // match.
  zombie->speed = 50;
  ASSERT_TRUE(game.WaitUntil([&] { return game.match->matchEnded; }));
  EXPECT_EQ(CopiesInPool(zombie), 1);
}

TEST_F(Zombies, ABossAtTheCastleCostsTwoHeartsAndCountsAsKilled) {
  const Ref<Enemy> boss = game.Zombie(1000, "old_headsman");
  boss->speed = 50;
  ASSERT_TRUE(game.WaitUntil([&] { return !boss; }));
  // Two of the three hearts are gone, and the boss has also left the path's own record of it.
  EXPECT_EQ(game.player->castleHealth, 1);
  EXPECT_EQ(game.player->killedBossCount, 1);
  EXPECT_FALSE(path.bossOnPath);
}

TEST_F(Zombies, AreTargetedByEachRuleWithTiesToTheEarliest) {
  EXPECT_FALSE(path.GetEnemy(TargetingType::First, {}));
  struct Walker {
    int health;
    float speed, left;
    Vec2 at;
  };
  // Values are doubled on purpose to create ties: health 90 and 10, speed 2, distance left 3, and
  // two places equally far from the origin.
  for (const Walker& w : {Walker{50, 1, 9, {0, 5}}, Walker{90, 2, 7, {3, 0}}, Walker{10, 2, 3, {0, 4}},
                          Walker{90, 1, 3, {1, 1}}, Walker{10, 1, 8, {-1, -1}}}) {
    const Ref<Enemy> zombie = game.Zombie(w.health);
    zombie->speed = w.speed;
    zombie->remainingDistance = w.left;
    zombie->SetPosition(w.at);
  }
  using enum TargetingType;
  // The lower index wins a tie. First, for example, finds 3 left at indexes 2 and 3 and takes 2,
  // and Closest takes 3 over 4.
  for (const auto& [rule, index] :
       {std::pair{First, 2}, {Fastest, 1}, {Closest, 3}, {MostHealth, 1}, {LeastHealth, 2}, {Path, 0}, {None, 0}}) {
    EXPECT_EQ(IndexOf(path.enemies, path.GetEnemy(rule, {})), index) << static_cast<int>(rule);
  }
  std::set<int> drawn;
  for (int i = 0; i < 100; ++i) drawn.insert(IndexOf(path.enemies, path.GetEnemy(TargetingType::Random, {})));
  // With equal chances, 100 draws leave out a given zombie about twice in ten billion runs.
  EXPECT_EQ(Count(drawn), 5);
}

TEST_F(Zombies, NeverWalkBackwardsNorShowNegativeHealth) {
  game.match->InTutorial = true;
  const Ref<Enemy> zombie = game.Zombie(10);
  const Vec2 gate = zombie->Position();
  zombie->speed = 2;
  // Slowing by 150 percent would turn the speed negative, so it has to stop at zero.
  Afflict(zombie, StatusEffectType::DecreaseTargetMovementSpeed, -150, true);
  game.Wait(0.5f);
  EXPECT_EQ(zombie->Position(), gate);
  Hit(zombie, 25);
  EXPECT_EQ(zombie->healthText->text, "0");
}

TEST_F(Zombies, ShedTheirEffectsWhenWipedOrAtTheCastle) {
  for (const bool wiped : {true, false}) {
    const Ref<Enemy> zombie = game.Zombie(100);
    Afflict(zombie, StatusEffectType::Exposed, 50, true);
    zombie->speed = 50;
    if (wiped) path.RemoveEnemies(false, false);
    ASSERT_TRUE(game.WaitUntil([&] { return zombie->IsDead; }));
    // An effect that survived would weaken the zombie in its next life from the pool.
    EXPECT_FALSE(zombie->StatusEffectsManager().Contains("test")) << wiped;
  }
}

TEST_F(Zombies, AWipedBossNeverThrowsWhatItWasWindingUp) {
  const Ref<Tower> tower = game.Place("Cinder", 0);
  const Ref<Enemy> boss = game.Zombie(1000, "old_headsman");
  const RoutineHandle windUp =
      boss->StartRoutine(boss->BossAttackTrigger({}, boss, tower->currentPod, 1, false, 0, {}, nullptr));
  path.RemoveEnemies(true, false);
  // The wind-up runs as a routine on the boss, so removing the boss has to stop it before the
  // throw.
  EXPECT_FALSE(windUp.IsRunning());
}

TEST_F(Zombies, InACrowdTheBossThenTheLeaderKeepTheirHealthNumbers) {
  const auto alpha = [](const Ref<Enemy>& zombie) { return zombie->healthText->color.a; };
  const Ref<Enemy> behind = game.Zombie(200);
  const Ref<Enemy> ahead = game.Zombie(100);
  for (const Ref<Enemy>& zombie : {behind, ahead}) {
    // Standing still on the same leg, the two differ in position alone. The leader was spawned
    // last, so spawn order can't decide the result.
    zombie->speed = 0;
    zombie->waypointIndex = 1;
  }
  // The first leg of the path climbs from the gate.
  ahead->SetPosition(behind->Position() + Vec2{0, 0.1f});
  game.Wait(0.5f);
  EXPECT_EQ(alpha(ahead), 1);
  EXPECT_EQ(alpha(behind), 0);

  const Ref<Enemy> boss = game.Zombie(1000, "old_headsman");
  boss->speed = 0;
  boss->waypointIndex = 1;
  // Subtracting the boss's own label offset puts its number exactly over the leader's, so one of
  // the two has to give way.
  boss->SetPosition(ahead->healthText->object->Position() - boss->healthText->object->LocalPosition());
  game.Wait(0.5f);
  EXPECT_EQ(alpha(boss), 1);
  EXPECT_EQ(alpha(ahead), 0);

  // Once the crowd thins the numbers come back.
  boss->SetPosition(boss->Position() + Vec2{3, 2});
  behind->SetPosition(behind->Position() + Vec2{0, 1});
  game.Wait(0.5f);
  EXPECT_EQ(alpha(ahead), 1);
  EXPECT_EQ(alpha(behind), 1);
}
