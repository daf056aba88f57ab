#pragma once

#include <vector>

#include "core/util/object_pool.h"
#include "engine/base/containers.h"

class Enemy;
class PlayerManager;
class Projectile;
class Tower;

// Flies the shots of one side's towers and works out what they do when they land.
class ProjectileManager : public Component {
 public:
  Ref<PlayerManager> playerManager;
  Ref<SceneObject> container;
  // By the template's ID.
  OrderedMap<int, ObjectPool<Projectile>> projectilesPool;

  void OnUpdate() override;

  void AddProjectilePool(const Template<Projectile>& projectile);
  void AddProjectile(Ref<Projectile> projectile) { projectiles.push_back(projectile); }
  int ProjectileCount() const { return Count(projectiles); }

 private:
  struct Hit;

  // Both return whether the shot is still in flight.
  bool TargetEnemy(Projectile& shot);
  bool TargetPath(Projectile& shot);
  void Free(Projectile& shot);
  void Land(Projectile& shot);
  static bool CriticalCalc(Tower& source);
  int Splash(const Hit& hit);
  int Chain(const Hit& hit);
  Ref<Enemy> GetClosest(Ref<Enemy> current, Vec2 from, std::vector<Ref<Enemy>>& targeted) const;
  const std::vector<Ref<Enemy>>& Enemies() const;

  std::vector<Ref<Projectile>> projectiles;
};
