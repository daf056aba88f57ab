#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/render/sprite.h"

class Enemy;
template <class T>
class BossAbility;

enum class CreepType { Normal = 0, Miniboss = 1, Boss = 2 };

// One kind of zombie, be it an ordinary one, a mini-boss or a boss.
class Creep : public Asset {
 public:
  // Decides the kill sound and the grave.
  CreepType type = CreepType::Normal;
  // A boss is not pooled, never crosses to the other path, and holds up the waves while it lives.
  bool isBoss = false;
  std::string creepName;
  Template<Enemy> enemyTemplate;
  const Sprite* sprite = nullptr;
  // The ability also fires on a timer, not only on arriving and leaving.
  bool useAbility = false;
  BossAbility<Enemy>* ability = nullptr;
};
