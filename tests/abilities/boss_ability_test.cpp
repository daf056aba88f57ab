/*
 * Drives one battle with an enemy ability that writes down each call it gets, then compares the
 * lines. The same recorder serves three zombies in turn: one is killed, one walks through the gate
 * and one is taken off by the path. It hangs on the creep, so it must be there before the zombie
 * spawns.
 */
#include "abilities/bosses/boss_ability.h"

#include "battle/zombies/creep.h"
#include "campaign/campaign_game.h"

namespace {
struct Diary : EnemyAbility {
  void OnSpawnEffect(Ref<Enemy>) override { lines.push_back("placed"); }
  void TriggerAbility(Ref<Enemy> zombie) override { lines.push_back(std::to_string(zombie->timesAbilityTriggered)); }
  void OnDieTrigger(Ref<Enemy> zombie) override { lines.push_back(zombie->hasPassedGate ? "arrived" : "killed"); }

  std::vector<std::string> lines;
};

TEST(BossAbility, HearsOfPlacementTimerAndLeaving) {
  using Lines = std::vector<std::string>;
  Diary diary;
  diary.triggerTime = 1;
  const SaveFolder save("graduate");
  CampaignGame game(save);
  game.Enter();
  game.match->StopSpawning = true;
  Creep* creep = game.Node().creeps.front().zombie;
  creep->ability = &diary;
  creep->useAbility = true;

  Ref<Enemy> zombie = game.match->SpawnEnemy(creep, true);
  zombie->stunDuration = 2;
  // Stunned for 2 of the 4.5 waited, the zombie has 2.5 left for a timer of 1, hence two triggers.
  zombie->SetIsStunned(true);
  game.Wait(4.5f);
  game.Hit(zombie, zombie->health);
  EXPECT_EQ(diary.lines, (Lines{"placed", "0", "1", "killed"}));

  diary.lines.clear();
  diary.triggerOnce = true;
  zombie = game.match->SpawnEnemy(creep, true);
  game.WaitUntil([&] { return zombie->IsDead; }, 120);
  EXPECT_EQ(diary.lines, (Lines{"placed", "0", "arrived"}));

  diary.lines.clear();
  game.match->SpawnEnemy(creep, true);
  // Being cleared away like this counts as neither a kill nor an arrival.
  game.Path()->RemoveEnemies(true, false);
  EXPECT_EQ(diary.lines, Lines{"placed"});
}
}  // namespace
