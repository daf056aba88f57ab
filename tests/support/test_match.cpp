/*
 * Brings the whole game from a save into a running match and offers tests short ways to place
 * dragons, zombies and taps. The constructor does the steps in a fixed order: open the menu, set
 * the arena and the rules, raise the event that starts the match, then silence what the test did
 * not ask for. Place and Zombie need the match, player and config it leaves behind, and both act
 * for the player's side unless given another.
 */
#include "support/test_match.h"

#include "battle/bots/opponent_ai.h"
#include "battle/bots/opponent_ai_new.h"
#include "board/match_flow_events.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"

namespace {
// The scene can be active while the loading cover still hides it, and taps made then would not
// count.
bool IsUncovered(std::string_view scene) { return Scenes::ActiveName() == scene && !FindObject("LoadingScreen/Cover"); }

void Quieten(BaseMatchManager& match, const TestMatch::Setup& setup) {
  match.StopSpawning = !setup.waves;
  if (setup.bot) return;
  match.opponent->opponentAI->SetEnabled(false);
  match.opponent->opponentAI_New->SetEnabled(false);
}
}  // namespace

TestMatch::TestMatch(const Setup& setup)
    : MatchFolder{SaveFolder(setup.save)}, TestGame({.data = folder.path, .seed = setup.seed}) {
  Launch();
  if (!WaitUntil([] { return IsUncovered("Main-UI"); })) throw PlayFailure("the menu did not open");

  Step(2);
  // The arena must be set before the match is requested, and the rules changed below belong to the
  // same arena.
  Assets::Get<ProfileData>("profile").OnlineData().Set(OnlineDataFields::Arena, setup.arena);
  config = Assets::Get<MatchConfigContainer>("match_configs/by_arena").GetConfig(setup.arena)->matchConfig;
  config->useAttackSystem = setup.attackSystem;
  if (setup.prepare) setup.prepare(*config);

  EventManager::Raise(QuickGame_Event());
  if (!WaitUntil([] { return BaseMatchManager::Instance && BaseMatchManager::Instance->config; })) {
    throw PlayFailure("the match did not start");
  }
  match = BaseMatchManager::Instance.As<MatchManager>();
  player = match->player;
  opponent = match->opponent;
  // Done before waiting for the cover to lift, so no wave or bot gets a head start.
  Quieten(*match, setup);
  WaitUntil([] { return IsUncovered("Prototype"); });
}

Ref<Tower> TestMatch::Place(std::string_view dragon, int pod, Ref<PlayerManager> side) {
  if (!side) side = player;
  const UnitsInventory& collection = *match->unitsInventory;
  const Ref<TowerPod> seat = side->towerPods.at(pod);
  // A side heeds the choice of a pod only under the attack system.
  const bool attackSystem = std::exchange(config->useAttackSystem, true);
  // The dragon is named by its position in the collection, and the pod both by its place on screen
  // and by its number.
  side->AddTower(IndexOf(collection.items, collection.FindType(dragon)), seat->Position(), false, false, pod);
  config->useAttackSystem = attackSystem;
  return seat->tower;
}

Ref<Enemy> TestMatch::Zombie(int health, std::string_view kind, Ref<PlayerManager> side) {
  const Ref<EnemySpawner> spawner = (side ? side : player)->enemySpawner;
  Creep* creep = &Assets::Get<Creep>(fmt::format("zombies/{}", kind));
  Ref<Enemy> zombie;
  // A boss is not made by SpawnEnemy here, so the steps are done by hand: give it its path, enter
  // it in the spawner's list and mark that a boss is on the way.
  if (creep->isBoss) {
    zombie = Instantiate(creep->enemyTemplate);
    zombie->Init(spawner->enemyPath, spawner->spawnPoint, spawner);
    spawner->AddEnemy(zombie);
    spawner->bossOnPath = true;
  } else {
    zombie = spawner->SpawnEnemy(creep, 0);
  }
  zombie->SetHealth(health);
  // Full health is set as well, so the zombie counts as unhurt whatever number the test chose.
  zombie->fullHealth = health;
  zombie->speed = 0;
  return zombie;
}

void TestMatch::TapCell(Ref<GridCell> cell) { TapAt(Camera::ScreenPosition(*cell->object)); }
