#pragma once

#include <string>

#include "engine/scene/component.h"

class EnemySpawner;

// A poison cloud or lava pool on the path, which hurts the zombies in it for a while.
class Trap : public Component {
 public:
  float lifetime = 2;
  float radius = 1;
  // Seconds between two ticks.
  float damageTime = 0.5f;
  bool destroyOnHit = false;
  std::string SFX_Name;

  // Arms it against one side's zombies. A lifetime of 0 keeps the template's.
  void Init(Ref<EnemySpawner> spawner, int damagePerTick, float seconds);
  void OnFixedUpdate() override;

 private:
  Ref<EnemySpawner> enemySpawner;
  int damage = 0;
  float tickTime = 0.5f;
  bool hit = false;
};
