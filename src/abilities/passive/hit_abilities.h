#pragma once

#include "abilities/passive/ability.h"
#include "abilities/status/status_effect.h"

// The passive abilities that act on the zombie a dragon is shooting. Without one they do nothing.

// Puts a status effect on the zombie. The two kinds that weaken dragons act only when aimed at one.
class AddDebuff : public Ability {
 public:
  StatusEffect statusEffect;

  void Trigger(Ref<Tower> tower) override;
  void Trigger(Ref<Tower> source, Ref<Tower> target) override;
  float GetAbilityValue(int mergeLevel, int manaLevel) const override;

 private:
  bool WeakensDragons() const;
};

// An ability that strikes with a chance of `effectParam` percent.
class ChanceAbility : public Ability {
 public:
  float GetTriggerChace(int mergeLevel, int manaLevel) const override;

 protected:
  bool StrikesZombie(const Tower& tower) const;
  static bool StrikesDragon(const Tower& source);
};

// A chance to stop the zombie for `duration`.
class Stun : public ChanceAbility {
 public:
  void Trigger(Ref<Tower> tower) override;
  void Trigger(Ref<Tower> source, Ref<Tower> target) override;
  float GetAbilityDuration(int, int) const override { return duration; }
};

// A chance to kill anything short of a boss outright.
class InstantKill : public ChanceAbility {
 public:
  void Trigger(Ref<Tower> tower) override;
  void Trigger(Ref<Tower> source, Ref<Tower> target) override;
};
