#pragma once

#include <optional>
#include <string>
#include <vector>

enum class UnitCategory { Common, Uncommon, Rare, Epic, Legendary };
enum class UnitElement { Fire, Water, Nature, Dark, Light };
enum class UnitType { Damage, Support, Debuff, Buff, Attack, Unique };
// The kind of pod that a dragon serves in the attack system.
enum class ActiveAbilityType { Attack, Support };

enum class AttributeType {
  Damage = 0,
  AttackInterval = 1,
  AbilityTime = 2,
  AbilityValue = 3,
  AbilityChance = 4,
  AbilityDuration = 5,
  ActiveAbilityChance = 10,
  ActiveAbilityValue = 11,
  ActiveAbilityDuration = 12,
  ActiveAbilityDamage = 13,
  DragonHealth = 20,
  CriticRate = 21,
  CriticDamage = 22,
  Defense = 23,
};

// Growth rates and dust prices change every so many levels.
inline constexpr int kLevelsPerBracket = 10;

// A dragon's numbers at level 0. Every card has its own copy, which rank-ups raise.
struct UnitStats {
  std::string name;
  int health = 0;
  int attack = 0;
  int defense = 0;
  // Seconds between shots.
  float fireRate = 0;
  float critChance = 0;
  float critMultiplier = 0;
  int A = 0;
  int B = 0;
  int C = 0;

  // Copies everything but the name.
  void SetData(const UnitStats& other);
  // Nothing for an attribute that is not one of the five stats.
  std::optional<float> Of(AttributeType attribute) const;
};

// How one attribute of a dragon grows with its level.
struct UpgradeAttribute {
  // For the balancing tables; the collection fills it in.
  std::string DragonName;
  AttributeType attributeType = AttributeType::Damage;
  // The gain a level, for each bracket of ten levels.
  std::vector<float> statsIncrement;
  // The gains are percentages, and compound.
  bool isPercent = false;

  // What `stat` has grown to at a level counted from 0. Past the last bracket it has not grown at all.
  float GetAttrValue(float stat, int level) const;
};

struct BaseStats {
  AttributeType type = AttributeType::Damage;
  std::vector<int> statsIncrement;
};
