#pragma once

#include <memory>
#include <vector>

#include "engine/assets/template.h"

class BaseMatchManager;
class BossVFX;
class Creep;
class Enemy;
class PlayerManager;
enum class TargetingType;

// One side's zombie path: it puts zombies on it, keeps the list of those walking it, and picks
// targets among them for the towers.
class EnemySpawner : public Component {
 public:
  Ref<SceneObject> spawnPoint;
  // The waypoints from there to the castle.
  std::vector<Ref<SceneObject>> enemyPath;
  Ref<BossVFX> bossVFX;

  // The side on the same object.
  Ref<PlayerManager> playerManager;
  // In the order they came.
  std::vector<Ref<Enemy>> enemies;
  // A boss is on the path or on its way.
  bool bossOnPath = false;

  int EnemyCount() const { return Count(enemies); }

  Ref<Enemy> SpawnEnemy(Creep* creepObject, int difficultyHealth);
  // An entry of the configuration's boss list, which feeds on the zombies it sweeps away.
  Routine SpawnBoss(int bossIndex, int difficultyHealth);
  // The campaign's bosses come with the health they have left.
  Routine SpawnBoss(Creep* boss, int health);
  Routine SpawnMiniBoss(Creep* miniBoss, int health);

  void AddEnemy(Ref<Enemy> enemy);
  void RemoveEnemy(Ref<Enemy> enemy);
  void FreeEnemy(Ref<Enemy> target, Creep* creep);
  // Sends a zombie to the start of the other side's path with fresh health.
  void EnemyChangePath(Ref<Enemy> enemy);
  // Empty while the path is.
  Ref<Enemy> GetEnemy(TargetingType targetingType, Vec2 towerPosition) const;
  // Clears the path, bosses included either way, and returns the health that was on it.
  int RemoveEnemies(bool includeBoss, bool useVFX);
  // Where the waypoints of a path stand now: one list for all the zombies that set out on it.
  std::shared_ptr<const std::vector<Vec2>> WaypointsOf(const std::vector<Ref<SceneObject>>& path);

  void OnCreate() override;

 private:
  int MakeWayForBoss();
  Wait BossEntrance() const;
  void StartOnPath(Ref<Enemy> enemy);
  void StartBoss(Template<Enemy> kind, int health);

  Ref<BaseMatchManager> matchManager;
  // The latest lists handed out, newest last.
  std::vector<std::shared_ptr<const std::vector<Vec2>>> walkedPaths;
};
