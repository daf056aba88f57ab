#pragma once

#include <string>

#include "abilities/status/status_effect.h"
#include "engine/assets/asset.h"
#include "engine/assets/template.h"

class CampaignBoss;
class Enemy;
class Projectile_Zombie;

// What makes a boss special. T is its carrier: an Enemy on a path, or a CampaignBoss in its row.
// One asset serves every carrier of its kind, for the whole run.
template <class T>
class BossAbility : public Asset {
 public:
  // The id under which its status effect is added.
  std::string id;
  std::string SFX_Name;
  std::string VFX_Name;
  // Seconds from one trigger to the next.
  float triggerTime = 0;
  // For zombies only.
  bool triggerOnce = false;
  Template<Projectile_Zombie> projectile;
  // What it throws adds `statusEffect` to the dragon that it hits.
  bool projectileAppliesSE = false;
  StatusEffect statusEffect;

  StatusEffect& Status() { return statusEffect; }

  // A zombie has been placed on a path.
  virtual void OnSpawnEffect(Ref<T> /*carrier*/) {}
  // A zombie leaves its path, killed or at the castle.
  virtual void OnDieTrigger(Ref<T> /*carrier*/) {}
  virtual void TriggerAbility(Ref<T> /*carrier*/) {}
};

using EnemyAbility = BossAbility<Enemy>;
using CampaignBossAbility = BossAbility<CampaignBoss>;
