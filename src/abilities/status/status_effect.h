#pragma once

#include <string>

// The stat that a status effect changes. Data assets store these numbers.
enum class StatusEffectType {
  IncreaseAttackSpeed = 0,
  IncreaseCriticalChance = 1,
  IncreaseDamagePerHit = 2,
  IncreaseDamage = 3,
  DecreaseTargetMovementSpeed = 4,
  DecreaseTargetHealth = 5,
  DecreaseAttackSpeedOfOpponent = 6,
  DeacreaseCriticalChanceOfOpponent = 7,
  Poisoned = 8,
  Exposed = 9,
  SpawnPoisonCloudOnKill = 10,
  IncreaseArmorPenetration = 11,
  DecreaseDefense = 12,
  IncreaseDamagePerUnitsNo = 13,
  IncreaseDamageOnBossAndMiniBoss = 14,
  IncreaseManaOnKillMonster = 15,
  LockActiveAbility = 16,
};

// What a buff or debuff is, as an ability, boss or alignment defines it. The amount is always added,
// whatever the kind's name says: slows, poisons and shorter attack intervals are negative.
struct StatusEffect {
  StatusEffect() = default;
  StatusEffect(StatusEffectType type, bool isPercent, float amount, float duration)
      : type(type), isPercent(isPercent), amount(amount), duration(duration) {}

  StatusEffectType type = StatusEffectType::IncreaseAttackSpeed;
  bool isPercent = false;
  float amount = 0;
  // Seconds; 0 is permanent.
  float duration = 0;
  // The named effect that some abilities show with it.
  std::string vfx;
  float finalAmount = 0;
};
