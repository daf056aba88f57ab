#pragma once

#include <string>

#include "abilities/bosses/boss_ability.h"

class TowerPod;

// What the bosses that walk a path do to the dragons of the side they march on.

// Takes a merge level, shakes off what slows it and goes for a kill, by turns.
class Boss_Assasin : public EnemyAbility {
 public:
  // The chance, from 0 to 1, that an attempt to kill stuns the boss instead.
  float firstAbilityStunChance = 0;
  float assasinationFailedStunDuration = 0;

  void TriggerAbility(Ref<Enemy> boss) override;

 private:
  void DecreaseMergeRank(Ref<Enemy> boss) const;
  void Assassinate(Ref<Enemy> boss, Ref<TowerPod> pod) const;
};

// Afflicts the dragons on attack pods while it walks, and drains everyone's mana upgrades.
class Boss_Desert_ExhaustUnits : public EnemyAbility {
 public:
  // Neither has a say: every trigger drains, and the affliction has a fixed strength.
  int manaUpgradeReductionFrequency = 0;
  int attackSpeedReductionPercentage = 0;

  void OnSpawnEffect(Ref<Enemy> boss) override;
  void TriggerAbility(Ref<Enemy> boss) override;
  void OnDieTrigger(Ref<Enemy> boss) override;
};

// Destroys half of the dragons, or a number that grows with the waves.
class Boss_DestroyUnits : public EnemyAbility {
 public:
  bool destroyHalf = false;
  int fixedNumberToDestroy = 0;
  int addEachWave = 0;

  void TriggerAbility(Ref<Enemy> boss) override;
};

// Throws ice at dragons that it has not frozen yet. They thaw when it leaves.
class Boss_FreezeUnits : public EnemyAbility {
 public:
  int freezeCount = 0;

  void TriggerAbility(Ref<Enemy> boss) override;
  void OnDieTrigger(Ref<Enemy> boss) override;
};

// Withers the health of the dragons on attack pods, and the damage of all others while it walks.
class Boss_Mystic : public EnemyAbility {
 public:
  // The share of a dragon's present health that a trigger takes.
  float healthReductionMultiplier = 0;
  float damageReductionDelay = 0;
  // A share of the dragon's damage.
  float damageReductionAmount = 0;

  void OnSpawnEffect(Ref<Enemy> boss) override;
  void TriggerAbility(Ref<Enemy> boss) override;
  void OnDieTrigger(Ref<Enemy> boss) override;

 private:
  Routine ReduceDamage(Ref<Enemy> boss);
};

// The bomber stuns dragons with bombs. Killed before its first throw, it blows up among its own.
class Boss_Stunner_Ability : public EnemyAbility {
 public:
  float stunDuration = 0;
  int stunCount = 0;
  float deathBlastRadius = 0;
  int deathBlastDamage = 0;

  void TriggerAbility(Ref<Enemy> boss) override;
  void OnDieTrigger(Ref<Enemy> boss) override;
};

// Stuns dragons from where it stands.
class Stunner_Ability : public EnemyAbility {
 public:
  float stunDuration = 0;
  int stunCount = 0;

  void TriggerAbility(Ref<Enemy> boss) override;
};

// Scorches every second dragon as it arrives, and then dashes for the castle.
class Boss_Volcano : public EnemyAbility {
 public:
  float dashSpeed = 0;
  std::string dashSFX = "SFX_AA_FireDragon_Hit";

  void OnSpawnEffect(Ref<Enemy> boss) override;
  void TriggerAbility(Ref<Enemy> boss) override;
};

// Shuffles the dragons' merge levels, and then their places.
class Boss_Zabuna : public EnemyAbility {
 public:
  void OnSpawnEffect(Ref<Enemy> boss) override { TriggerAbility(boss); }
  void TriggerAbility(Ref<Enemy> boss) override;
};
