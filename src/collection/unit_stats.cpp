/*
 * Holds the arithmetic of growth by level, along with the registration of the stat types.
 * UnitStats::Of picks a base number by attribute, and UpgradeAttribute::GetAttrValue grows such a
 * number using one rate for each bracket of levels.
 */
#include "collection/unit_stats.h"

#include "engine/engine.h"

REGISTER_ENUM(UnitCategory, Common, Uncommon, Rare, Epic, Legendary);
REGISTER_ENUM(UnitElement, Fire, Water, Nature, Dark, Light);
REGISTER_ENUM(UnitType, Damage, Support, Debuff, Buff, Attack, Unique);
REGISTER_ENUM(ActiveAbilityType, Attack, Support);
REGISTER_ENUM(AttributeType, Damage, AttackInterval, AbilityTime, AbilityValue, AbilityChance, AbilityDuration,
              ActiveAbilityChance, ActiveAbilityValue, ActiveAbilityDuration, ActiveAbilityDamage, DragonHealth,
              CriticRate, CriticDamage, Defense);

REGISTER(UnitStats) { CSV_FIELDS(name, health, attack, defense, fireRate, critChance, critMultiplier, A, B, C); }
REGISTER(UpgradeAttribute) { CSV_FIELDS(DragonName, attributeType, statsIncrement, isPercent); }
REGISTER(BaseStats) { FIELDS(type, statsIncrement); }

void UnitStats::SetData(const UnitStats& other) {
  // The assignment below overwrites the name as well, so it is set aside and put back.
  std::string ownName = name;
  *this = other;
  name = std::move(ownName);
}

std::optional<float> UnitStats::Of(AttributeType attribute) const {
  switch (attribute) {
    case AttributeType::Damage: return attack;
    case AttributeType::DragonHealth: return health;
    case AttributeType::Defense: return defense;
    case AttributeType::CriticRate: return critChance;
    case AttributeType::CriticDamage: return critMultiplier;
    default: return std::nullopt;
  }
}

float UpgradeAttribute::GetAttrValue(float stat, int level) const {
  const int lastBracket = level / kLevelsPerBracket;
  // Two brackets serve levels 0 to 19. Level 20 falls in bracket 2, which does not exist, so the
  // stat comes back ungrown.
  if (statsIncrement.empty() || lastBracket >= Count(statsIncrement)) {
    Log::Info("[UnitItemData] Get Attribute Value => levelRange > statsIncrement");
    return stat;
  }
  if (isPercent) {
    // Each step multiplies the result of the one before: 100 at 10 percent is 110 at level 1 and
    // 121 at level 2.
    for (int step = 1; step <= level; ++step) stat *= 1 + statsIncrement[step / kLevelsPerBracket] / 100;
    return stat;
  }

  float gain = 0;
  // With rates 5 and 8, level 12 takes nine steps (1 to 9) at 5 and three (10 to 12) at 8. That is
  // a gain of 45 + 24 = 69. At level 0 the first bracket counts no steps.
  for (int bracket = 0; bracket <= lastBracket; ++bracket) {
    // There is no step to level 0, so the first bracket is one short.
    const int firstStep = std::max(1, bracket * kLevelsPerBracket);
    const int lastStep = std::min(level, (bracket + 1) * kLevelsPerBracket - 1);
    gain += static_cast<float>(lastStep - firstStep + 1) * statsIncrement[bracket];
  }
  return gain + stat;
}
