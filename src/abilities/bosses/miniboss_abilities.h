#pragma once

#include "abilities/bosses/boss_ability.h"

class Creep;

// What the mini-bosses do, who come with the waves between bosses.

// Carries mana, which goes to the side that kills it.
class MiniBoss_Carrier_Ability : public EnemyAbility {
 public:
  int amountOfResources = 0;

  void OnDieTrigger(Ref<Enemy> carrier) override;
};

// Takes a share off some dragons' damage.
class GenericMB_Enforcer : public EnemyAbility {
 public:
  int targetCount = 0;
  float debuffStrength = 0;

  void TriggerAbility(Ref<Enemy> carrier) override;
};

// Puts its status effect on some dragons.
class GenericMB_Statis : public EnemyAbility {
 public:
  int targetCount = 0;

  void TriggerAbility(Ref<Enemy> carrier) override;
};

// Throws embers at the dragons that it has not burnt yet.
class GenericMB_Firefly : public EnemyAbility {
 public:
  int targetCount = 0;

  void TriggerAbility(Ref<Enemy> carrier) override;
  void OnDieTrigger(Ref<Enemy> carrier) override;
};

// Shoots at the dragons that it has not hit yet.
class GenericMB_SimpleProjectile : public EnemyAbility {
 public:
  int damage = 0;
  int targetCount = 0;

  void TriggerAbility(Ref<Enemy> carrier) override;
  void OnDieTrigger(Ref<Enemy> carrier) override;
};

// Throws ice at any dragon.
class GenericMB_Freezer : public EnemyAbility {
 public:
  // A fraction counts as a whole throw.
  float freezeCount = 0;

  void TriggerAbility(Ref<Enemy> carrier) override;
};

// Cuts merge levels off dragons that have some.
class GenericMB_Splitter : public EnemyAbility {
 public:
  // A fraction counts as a whole cut.
  float targetCount = 0;

  void TriggerAbility(Ref<Enemy> carrier) override;
};

// Calls zombies to the gate: `numberOfZombies` batches of `numberOfZombies`.
class GenericMB_Summoner : public EnemyAbility {
 public:
  Creep* zombieToSpawn = nullptr;
  int numberOfZombies = 0;
  // Seconds before each batch.
  float spawnDelay = 0;

  void TriggerAbility(Ref<Enemy> carrier) override;

 private:
  Routine SummonChain(Ref<Enemy> carrier);
};
