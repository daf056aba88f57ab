#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/template.h"

class CampaignBoss;
class Creep;
class Projectile_Zombie;
template <class T>
class BossAbility;

// A kind of campaign boss: how it fights from its row, and what walks when it comes down.
class OpponentBoss : public Asset {
 public:
  std::string id;
  // Before the node's multiplier.
  int maxHealth = 0;
  // A boss without one never acts.
  BossAbility<CampaignBoss>* ability = nullptr;
  Creep* bossData = nullptr;
  // Shown in the row in place of the icon.
  Template<> bossGraphicsPrefab;
  Template<Projectile_Zombie> overrideBaseProjectile;

  // For the balancing tool.
  void SetData(const OpponentBoss& other) { maxHealth = other.maxHealth; }
};
