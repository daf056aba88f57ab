#pragma once

#include "abilities/passive/ability.h"
#include "engine/assets/template.h"

class Trap;

enum class SpecialType { SwapPosition = 0, SpawnPoisonCloud = 1, Copy = 2 };

// Marks zombies so that they leave a poison cloud, or lets its dragon swap with or turn into the one
// it is dropped on. Dragging does the last two; the ability only names them.
class Special : public Ability {
 public:
  SpecialType specialType = SpecialType::SwapPosition;
  Template<Trap> poisionCloud;

  void Trigger(Ref<Tower> tower) override;
  float GetAbilityDuration(int mergeLevel, int manaLevel) const override;
  float GetAbilityValue(int mergeLevel, int manaLevel) const override;
};

// Marks a dragon that merges with any other of its merge level.
class Universal : public Ability {};
