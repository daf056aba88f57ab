/*
 * Feeds one side's path with zombies and bosses and answers the towers' search for targets.
 * Ordinary zombies come from the match's pools, while bosses are instantiated after the path has
 * been made ready and the entrance effect has finished. Both then go through StartOnPath, which
 * calls Init and adds them to the list that GetEnemy searches. Health has to be set before that,
 * since Init takes it as the full health. A zombie that crosses moves from this list to the other
 * side's.
 */
#include "battle/zombies/enemy_spawner.h"

#include "abilities/bosses/boss_vfx.h"
#include "abilities/passive/ability.h"
#include "battle/match/base_match_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/targeting.h"
#include "battle/towers/tower.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy.h"
#include "campaign/match/campaign_match_manager.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"

REGISTER(EnemySpawner) { FIELDS(spawnPoint, enemyPath, bossVFX); }

namespace {
constexpr int kMoreZombies = 5;

// The earliest of the zombies that measure least.
template <class Measure>
Ref<Enemy> Least(const std::vector<Ref<Enemy>>& enemies, Measure measure) {
  // The list must not be empty, as the result is dereferenced at once; GetEnemy returns early in
  // that case.
  return *std::ranges::min_element(enemies, {}, [&](const Ref<Enemy>& enemy) { return measure(*enemy); });
}
}  // namespace

void EnemySpawner::OnCreate() {
  playerManager = object->GetComponent<PlayerManager>();
  matchManager = BaseMatchManager::Instance;
}

Ref<Enemy> EnemySpawner::SpawnEnemy(Creep* creepObject, int difficultyHealth) {
  // Makes sure the pool exists, since at() throws for a creep without one.
  matchManager->GeneratePool(creepObject);
  const Ref<Enemy> enemy = matchManager->enemiesPool.at(creepObject).GetObject(kMoreZombies);
  // With a multiplier of 1.5, a difficulty of 30 and a base of 20, the zombie sets out with 75.
  enemy->health = enemy->ScaledHealth(difficultyHealth + matchManager->config->baseCreepHealth);
  StartOnPath(enemy);
  return enemy;
}

Routine EnemySpawner::SpawnBoss(int bossIndex, int difficultyHealth) {
  const int absorbed = MakeWayForBoss();
  co_await BossEntrance();

  const MatchConfig& config = *matchManager->config;
  const Template<Enemy> boss = config.bossList.at(bossIndex).creepData->enemyTemplate;
  // The absorbed health is added after scaling. With a multiplier of 2, a difficulty of 100, a
  // base of 400 and 50 absorbed, the boss gets 2 * 500 + 50 = 1050.
  StartBoss(boss, boss->ScaledHealth(difficultyHealth + config.baseBossHealth) + absorbed);
}

Routine EnemySpawner::SpawnBoss(Creep* boss, int health) {
  MakeWayForBoss();
  co_await BossEntrance();
  // The health is used as given: neither scaled nor raised by what was swept away.
  StartBoss(boss->enemyTemplate, health);
}

Routine EnemySpawner::SpawnMiniBoss(Creep* miniBoss, int health) {
  MakeWayForBoss();
  co_await BossEntrance();
  // Works only in a campaign match, whose manager does the actual spawning.
  matchManager.As<CampaignMatchManager>()->SpawnMBObject(miniBoss, health);
}

int EnemySpawner::MakeWayForBoss() {
  // Set before the entrance is awaited, so the path already counts as taken while the boss is on
  // its way.
  bossOnPath = true;
  return matchManager->config->wipeOnBossSpawn ? RemoveEnemies(false, true) : 0;
}

Wait EnemySpawner::BossEntrance() const {
  // Without an entrance effect the wait is over at once.
  return Until([entrance = bossVFX] { return !entrance || entrance->IsCompleted; });
}

void EnemySpawner::StartOnPath(Ref<Enemy> enemy) {
  enemy->Init(enemyPath, spawnPoint, this);
  AddEnemy(enemy);
}

void EnemySpawner::StartBoss(Template<Enemy> kind, int health) {
  const Ref<Enemy> boss = InstantiateAt(kind, spawnPoint->Position());
  boss->health = health;
  StartOnPath(boss);
  // The towers are told last, when the boss is on the list and can be found as a target.
  for (const Ref<Tower>& tower : playerManager->Towers()) tower->TriggerAbility(SpecialEffectTrigger::BossWave);
}

void EnemySpawner::AddEnemy(Ref<Enemy> enemy) { enemies.push_back(enemy); }

void EnemySpawner::RemoveEnemy(Ref<Enemy> enemy) { RemoveFirst(enemies, enemy); }

void EnemySpawner::FreeEnemy(Ref<Enemy> target, Creep* creep) {
  // The zombie that fells a castle has been swept into its pool by the end of the match already.
  if (target->object->ActiveSelf()) matchManager->enemiesPool.at(creep).FreeObject(target);
}

void EnemySpawner::EnemyChangePath(Ref<Enemy> enemy) {
  RemoveEnemy(enemy);
  const Ref<EnemySpawner> other = playerManager->OtherSide()->enemySpawner;
  other->AddEnemy(enemy);
  // Health must be in place before Init, which also hands the zombie its new spawner and side.
  // Another side has to exist; Die checks for an opponent before crossing.
  enemy->health = enemy->ScaledHealth(matchManager->config->baseCreepHealth + matchManager->GetCreepDifficultyHealth());
  enemy->Init(other->enemyPath, other->spawnPoint, other);
}

std::shared_ptr<const std::vector<Vec2>> EnemySpawner::WaypointsOf(const std::vector<Ref<SceneObject>>& path) {
  // A path seldom moves, but one that does must not make the list grow for ever.
  constexpr size_t kPathsKept = 4;
  std::vector<Vec2> points;
  points.reserve(path.size());
  for (const Ref<SceneObject>& waypoint : path) points.push_back(waypoint->Position());
  for (const auto& walked : walkedPaths) {
    // Lists are matched by position, not by object, so a moved waypoint gives a new list while
    // zombies already walking keep the old one.
    if (*walked == points) return walked;
  }
  // A fifth distinct list pushes out the first. Zombies still walking that one share its
  // ownership, so it lives until they let go.
  if (walkedPaths.size() == kPathsKept) walkedPaths.erase(walkedPaths.begin());
  return walkedPaths.emplace_back(std::make_shared<const std::vector<Vec2>>(std::move(points)));
}

Ref<Enemy> EnemySpawner::GetEnemy(TargetingType targetingType, Vec2 towerPosition) const {
  if (enemies.empty()) return nullptr;
  if (enemies.size() == 1) return enemies.front();
  switch (targetingType) {
    // Uses the distance stored at the last fixed update rather than measuring each path again.
    case TargetingType::First: return Least(enemies, [](const Enemy& enemy) { return enemy.remainingDistance; });
    // Negated so that the least is the greatest: speeds 1 and 3 become -1 and -3, and 3 wins. This
    // is the base speed, without slowing effects.
    case TargetingType::Fastest: return Least(enemies, [](const Enemy& enemy) { return -enemy.speed; });
    case TargetingType::Closest:
      return Least(enemies, [&](const Enemy& enemy) { return Distance(enemy.Position(), towerPosition); });
    case TargetingType::MostHealth: return Least(enemies, [](const Enemy& enemy) { return -enemy.health; });
    case TargetingType::LeastHealth: return Least(enemies, [](const Enemy& enemy) { return enemy.health; });
    case TargetingType::Random:
    case TargetingType::RandomFocusFire: return CollectionExtensions::Random(enemies);
    // Any other targeting takes the zombie that has been on the list longest.
    default: return enemies.front();
  }
}

int EnemySpawner::RemoveEnemies(bool /*includeBoss*/, bool useVFX) {
  if (useVFX && bossVFX) bossVFX->PlayAnim();
  int health = 0;
  // The list is emptied before the loop, so nothing that happens while a zombie vanishes can
  // disturb the iteration.
  for (const Ref<Enemy>& enemy : std::exchange(enemies, {})) {
    health += enemy->health;
    enemy->Vanish();
    if (!enemy->creepObject->isBoss) FreeEnemy(enemy, enemy->creepObject);
  }
  return health;
}
