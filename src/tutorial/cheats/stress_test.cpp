/*
 * Counts down in game time until the match ends and, at each expiry, gives both sides a zombie,
 * mana and a tower.
 */
#include "tutorial/cheats/stress_test.h"

#include "battle/match/current_match.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy_spawner.h"
#include "collection/units_inventory.h"
#include "engine/engine.h"

REGISTER(StressTest) { FIELDS(creep, player, opponent, spawnInterval); }

void StressTest::OnUpdate() {
  if (Match().matchEnded) return;
  // Starts at 0, so the first update bursts at once; an interval of 0 bursts on every update.
  if (lastSpawn > 0) {
    lastSpawn -= Time::Delta();
    return;
  }
  Burst();
  lastSpawn = spawnInterval;
}

void StressTest::Burst() {
  constexpr int kDifficultyHealth = 50;
  constexpr int kMana = 10;
  const std::array sides = {player, opponent};
  for (const Ref<PlayerManager>& side : sides) side->enemySpawner->SpawnEnemy(creep, kDifficultyHealth);
  for (const Ref<PlayerManager>& side : sides) side->resourcesManager->AddResources(kMana);
  for (const Ref<PlayerManager>& side : sides) {
    // AddTower is given a position in the whole inventory, so the deck's first unit is looked up
    // there.
    const int firstOfDeck = IndexOf(Match().unitsInventory->items, side->playerUnits.at(0));
    side->AddTower(firstOfDeck, {}, false, false, PlayerManager::kAnyPod);
  }
}
