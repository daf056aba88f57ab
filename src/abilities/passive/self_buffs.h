#pragma once

#include "abilities/passive/ability.h"
#include "abilities/status/status_effect.h"

// The passive abilities with which a dragon strengthens itself. Those that take their effect away or
// change it find it by their own id, so they must be the dragon's main ability.

// Gives the dragon a status effect, every time or by chance.
class AddBuff : public Ability {
 public:
  StatusEffect statusEffect;
  // The merge table is then the chance in percent, and only the mana table scales the amount.
  bool useTriggerChance = false;

  void Trigger(Ref<Tower> tower) override;
  float GetAbilityTime(int, int) const override { return triggerTime; }
  float GetAbilityDuration(int, int) const override { return statusEffect.duration; }
  float GetAbilityValue(int mergeLevel, int manaLevel) const override;
  float GetTriggerChace(int mergeLevel, int) const override { return MergeLevelBonus().at(mergeLevel); }
};

// A buff whose look and sound start only when it takes hold, so it can fire every frame.
class Sharpshooter : public Ability {
 public:
  StatusEffect statusEffect;

  void Trigger(Ref<Tower> tower) override;
  float GetAbilityValue(int mergeLevel, int manaLevel) const override;
};

// More damage with every shot at the same zombie.
class IncreaseDamagePerHit : public Ability {
 public:
  StatusEffect statusEffect;

  void Trigger(Ref<Tower> tower) override;
};

// A buff while no dragon of its own kind stands next to it.
class Samurai : public Ability {
 public:
  StatusEffect focusMode;

  void Trigger(Ref<Tower> tower) override;
};

// A chance of more damage, the more zombies are on the path.
class Slasher : public Ability {
 public:
  int triggerChance = 0;
  // Ascending. A crowd larger than one of these earns the percentage at the same place below.
  std::vector<int> enemyCount;
  std::vector<int> additionalDamage;

  void Trigger(Ref<Tower> tower) override;
  float GetAbilityValue(int mergeLevel, int manaLevel) const override;
};

// A buff that grows with the number of its kind on the side.
class TwinHydra : public Ability {
 public:
  StatusEffect statusEffect;
  std::vector<float> increaseAmount;
  // Ascending: how many it takes to earn each increase.
  std::vector<int> unitsCount;

  void Trigger(Ref<Tower> tower) override;
};

// A buff at odd merge levels.
class OddMergeLevel : public Ability {
 public:
  StatusEffect statusEffect;

  void Trigger(Ref<Tower> tower) override;
};

// A buff while the side has an even number of dragons.
class EvenNumberOfUnits : public Ability {
 public:
  StatusEffect statusEffect;

  void Trigger(Ref<Tower> tower) override;
};
