#pragma once

#include "abilities/passive/ability.h"
#include "abilities/status/status_effect.h"

class Creep;

// The passive abilities that earn mana, or set the other side back.

// Gives the dragon's side mana.
class IncreasePlayerMana : public Ability {
 public:
  // The number floats up from the dragon's target, while it has one.
  bool showVfxOnZombie = false;

  void Trigger(Ref<Tower> tower) override;
  float GetAbilityTime(int mergeLevel, int manaLevel) const override;
  float GetAbilityValue(int mergeLevel, int manaLevel) const override;
};

// Burns the bot's mana, even when the dragon is the bot's own.
class DecreaseOpponentMana : public Ability {
 public:
  void Trigger(Ref<Tower> tower) override;
};

// Aimed at a dragon, takes mana from the other side if it has that much.
class StealOpponentMana : public Ability {
 public:
  void Trigger(Ref<Tower> source, Ref<Tower> target) override;
};

// Undoes one mana upgrade of a random dragon of the bot's deck, even when the dragon is the bot's own.
class ReduceManaUpgradeLevel : public Ability {
 public:
  void Trigger(Ref<Tower> tower) override;
};

// Aimed at a dragon, takes a merge level from every dragon of that side.
class ReduceMergeLevel : public Ability {
 public:
  void Trigger(Ref<Tower> source, Ref<Tower> target) override;
};

// Sends a zombie with a bounty on its head down the other side's path.
class IncreaseManaOnKillMonster : public Ability {
 public:
  StatusEffect statusEffect;
  Creep* MonsterToSpwan = nullptr;

  void Trigger(Ref<Tower> tower) override;
  float GetAbilityValue(int mergeLevel, int manaLevel) const override;
};
