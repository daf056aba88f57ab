/*
 * Follows a boss that divides when it is killed, from its spawn to its last part. The fixture puts
 * the king on the path of a campaign game and keeps the counter that its family shares. The tests
 * hit parts, let them escape or trigger the ability, and check that the path stays marked as held
 * by a boss until the whole family is accounted for.
 */
#include "abilities/bosses/boss_zombie_king.h"
#include "abilities/bosses/divisible_enemy.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/zombies/creep.h"
#include "campaign/campaign_game.h"
#include "collection/unit.h"

namespace {
class ZombieKing : public testing::Test {
 protected:
  ZombieKing() {
    game.Enter();
    // Keeps other zombies off the path, so the list of enemies is just the king and its parts.
    game.match->StopSpawning = true;
    game.match->config->wipeOnBossSpawn = false;
    game.Path()->StartRoutine(game.Path()->SpawnBoss(&creep, 101));
    // Relies on the spawn routine having placed the king by the time StartRoutine returns; at()
    // throws if it has not.
    king = game.Path()->enemies.at(0);
    counter = king->object->GetComponent<Divisible_Enemey_Part>()->divisionData;
  }

  // Returns a copy, so it shows the path at the moment of the call. The tests call it anew after
  // each hit.
  std::vector<Ref<Enemy>> Parts() const { return game.Path()->enemies; }

  // Members are built in this order: the game needs the save, and the ability needs the creep.
  SaveFolder save{"graduate"};
  CampaignGame game{save};
  Creep& creep = Assets::Get<Creep>("test/king");
  Boss_ZombieKing& ability = dynamic_cast<Boss_ZombieKing&>(*creep.ability);
  Ref<Enemy> king;
  Ref<Divisible_Enemy> counter;
};

TEST_F(ZombieKing, DividesTwiceAndHoldsThePathUntilEveryPartIsGone) {
  king->waypointIndex = 3;
  game.Hit(king, 101);
  ASSERT_EQ(Parts().size(), 2u);
  EXPECT_NEAR(Distance(Parts()[0]->Position(), king->Position() + Vec2{0, -1}), 0, 0.001);
  EXPECT_NEAR(Distance(Parts()[1]->Position(), king->Position() + Vec2{0, 1}), 0, 0.001);
  // Half of 101, rounded down.
  EXPECT_EQ(Parts()[0]->health, 50);
  EXPECT_EQ(Parts()[0]->damage, 1);
  EXPECT_EQ(Parts()[0]->speed, 2 * king->speed);
  EXPECT_EQ(Parts()[0]->waypointIndex, 3);

  int kills = 1;
  for (; !Parts().empty(); ++kills) {
    EXPECT_TRUE(game.Path()->bossOnPath);
    game.Hit(Parts()[0], 101);
  }
  // The king, two halves and four quarters: 1 + 2 + 4 = 7.
  EXPECT_EQ(kills, 7);
  EXPECT_FALSE(game.Path()->bossOnPath);
  game.Wait(0.6f);
  EXPECT_FALSE(counter || FindObject("KingPart"));
}

TEST_F(ZombieKing, APartThatEscapesCountsWithItsWholeFamily) {
  ability.miniZombiesPerDivision = 3;
  // Three parts for each of two divisions make 1 + 3 + 9 = 13. The counter was set up at the
  // spawn, so it has to be told.
  counter->totalParts = 13;
  game.Hit(king, 101);
  Parts()[0]->DestroyEnemy();
  // The king counts 1. The escaped part counts itself and the three it will never divide into, so
  // 5 so far, then 9 and 13.
  EXPECT_EQ(counter->partsKilled, 1 + 4);
  Parts()[0]->DestroyEnemy();
  EXPECT_TRUE(game.Path()->bossOnPath);
  Parts()[0]->DestroyEnemy();
  EXPECT_FALSE(game.Path()->bossOnPath);
}

TEST_F(ZombieKing, SlimesEachDragonButNotInTheLastGeneration) {
  // Enough health to outlast the dragons' attacks during the wait.
  king->health = 1'000'000;
  const std::vector dragons = {game.Place(3), game.Place(4)};
  dragons[0]->unitObject->attackInterval[0] = 0.4f;
  ability.TriggerAbility(king);
  // With no divisions left the king counts as the last generation, so the second trigger throws
  // nothing: each dragon loses 30, not 60.
  ability.numberOfDivisions = 0;
  ability.TriggerAbility(king);
  game.Wait(2.5f);
  for (const Ref<Tower>& dragon : dragons) {
    EXPECT_EQ(dragon->health, CampaignGame::kDragonHealth - 30);
    const Effect* slime = dragon->StatusEffectsManager().Find(ability.id);
    ASSERT_TRUE(slime);
    EXPECT_FLOAT_EQ(slime->amount, 0.2f);
  }
}
}  // namespace
