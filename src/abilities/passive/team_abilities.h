#pragma once

#include "abilities/passive/ability.h"
#include "abilities/status/status_effect.h"

// The passive abilities with which a dragon helps its own side.

// Buffs the dragons next to it or, with `effects` Heal, heals them every so many kills.
class NeightbourBuff : public Ability {
 public:
  StatusEffect statusEffect;
  int numberOfCreeps = 0;
  float neightbourDistance = 1;

  void Trigger(Ref<Tower> tower) override;
  float GetAbilityValue(int mergeLevel, int manaLevel) const override;
};

// Buffs (`effects` None) or heals (Heal) every dragon of the side. A buff goes under the id of each
// receiver's own passive, so one that is buffing itself already gets none.
class ApplyEffectOnAll : public Ability {
 public:
  StatusEffect statusEffect;

  void Trigger(Ref<Tower> tower) override;
};

// Quietly heals every dragon of the side.
class ApplyOnAllUnits : public Ability {
 public:
  void Trigger(Ref<Tower> tower) override;
  float GetAbilityTime(int, int) const override { return triggerTime; }
  float GetAbilityValue(int mergeLevel, int manaLevel) const override;
};

// Places one more dragon of its kind, free.
class Copy : public Ability {
 public:
  void Trigger(Ref<Tower> tower) override;
};

// The dragon gains a merge level, up to its last.
class IncreaseMergeLevel : public Ability {
 public:
  void Trigger(Ref<Tower> tower) override;
};

// Fires those of its abilities that wait for OnAbilityTriggered.
class MultipleAbilitiesTrigger : public Ability {
 public:
  std::vector<Ability*> abilities;

  void Trigger(Ref<Tower> tower) override;
};
