#pragma once

#include "abilities/passive/ability.h"
#include "abilities/status/status_effect.h"
#include "engine/scene/routine.h"

// The special effects of active abilities. Each is as strong as `amount` says for the rank of the
// dragon that cast it.

// Puts a status effect, good or bad, on the target.
class AddBuffNormal : public Ability {
 public:
  StatusEffect statusEffect;

  void Trigger(Ref<Tower> source, Ref<Character> target) override;
};

// Heals the target dragon.
class HealUnit : public Ability {
 public:
  void Trigger(Ref<Tower> source, Ref<Character> target) override;
};

// A moment after the cast, hits every foe on the board and shakes the camera.
class BoardWideHit : public Ability {
 public:
  // For each further dragon of the caster's kind on its side.
  int percentageIncreasePerHydra = 0;

  void Trigger(Ref<Tower> source, Ref<Character> target) override;

 private:
  Routine ApplyDamage(std::vector<Ref<Character>> targets, float delay, Ref<Tower> source);
  void ShowOverFoes(const Tower& source) const;
};
