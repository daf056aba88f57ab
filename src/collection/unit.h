#pragma once

#include "battle/towers/targeting.h"
#include "collection/unit_stats.h"
#include "engine/assets/asset.h"
#include "engine/assets/template.h"

class Ability;
class ActiveAbility;
class IngredientData;
class Projectile;
class Tower;
enum class SpecialEffectTrigger;
struct Sprite;

// One line in the description of a dragon's abilities.
struct AbilityAttribute {
  std::string name;
  const Sprite* icon = nullptr;
  AttributeType attribute = AttributeType::Damage;
  // Shows `staticValue` rather than the dragon's grown attribute.
  bool useStaticValue = false;
  float staticValue = 0;
};

// How a kind of dragon fights: all that the battle needs to build its tower.
class Unit : public Asset {
 public:
  // A further passive ability, with its own trigger.
  struct AbilityData {
    SpecialEffectTrigger trigger{};
    Ability* ability = nullptr;
  };

  std::string unitName;
  Template<Tower> towerTemplate;
  const Sprite* sprite = nullptr;
  const Sprite* highResSprite = nullptr;
  Template<Projectile> projectile;
  std::string shootSFX;
  UnitType unitType = UnitType::Damage;
  // What shows this dragon on a summon cell.
  IngredientData* towerIngredient = nullptr;
  // In percent.
  float criticalDamageChance = 0;
  float criticalDamageMultiplier = 1;
  // By merge level; its length is the number of merge levels.
  std::vector<int> mergeDamageBonus;
  // By mana-upgrade level.
  std::vector<int> manaUpgradeDamageBonus;
  float armorPenetration = 0;
  // Seconds taken off the fire rate, by merge level and by mana-upgrade level.
  std::vector<float> attackInterval;
  std::vector<float> bonusInterval;
  Targeting targeting;
  SpecialEffectTrigger abilityTrigger{};
  Ability* ability = nullptr;
  std::vector<AbilityData> secondaryAbilities;
  std::vector<AbilityAttribute> attributes;
  ActiveAbilityType activeAbilityType = ActiveAbilityType::Attack;
  bool useActiveAbility = false;
  ActiveAbility* activeAbility = nullptr;

  float CriticalChance() const { return criticalDamageChance; }
  // The large portrait if there is one.
  const Sprite* Portrait() const { return highResSprite ? highResSprite : sprite; }

  // Copies the columns of the balancing table.
  void SetData(const Unit& other);
  void SetAbility(Ability* passive) { ability = passive; }
  void SetActiveAbility(ActiveAbility* active) { activeAbility = active; }
};
