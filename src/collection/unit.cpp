/*
 * Registers the fields of a dragon's combat data and copies the part that comes from the balancing
 * table. SetData covers the same fields that Unit lists under CSV_FIELDS; sprites, templates,
 * targeting and abilities keep their own values.
 */
#include "collection/unit.h"

#include "abilities/active/active_ability.h"
#include "abilities/passive/ability.h"
#include "board/grid/ingredient_data.h"
#include "engine/engine.h"

REGISTER(AbilityAttribute) { FIELDS(name, icon, attribute, useStaticValue, staticValue); }
REGISTER(Unit::AbilityData) { FIELDS(trigger, ability); }

REGISTER(Unit) {
  CSV_FIELDS(unitName);
  FIELDS(towerTemplate, sprite, highResSprite, projectile, shootSFX);
  CSV_FIELDS(unitType);
  FIELDS(towerIngredient);
  CSV_FIELDS(criticalDamageChance, criticalDamageMultiplier, mergeDamageBonus, manaUpgradeDamageBonus, armorPenetration,
             attackInterval, bonusInterval);
  FIELDS(targeting);
  CSV_FIELDS(abilityTrigger);
  FIELDS(ability, secondaryAbilities, attributes);
  CSV_FIELDS(activeAbilityType, useActiveAbility);
  FIELDS(activeAbility);
}

// A field added to CSV_FIELDS needs a line here too, or it keeps its old value. The vectors are
// replaced whole, so the number of merge levels follows `other`.
void Unit::SetData(const Unit& other) {
  unitName = other.unitName;
  unitType = other.unitType;
  criticalDamageChance = other.criticalDamageChance;
  criticalDamageMultiplier = other.criticalDamageMultiplier;
  mergeDamageBonus = other.mergeDamageBonus;
  manaUpgradeDamageBonus = other.manaUpgradeDamageBonus;
  armorPenetration = other.armorPenetration;
  attackInterval = other.attackInterval;
  bonusInterval = other.bonusInterval;
  abilityTrigger = other.abilityTrigger;
  activeAbilityType = other.activeAbilityType;
  useActiveAbility = other.useActiveAbility;
}
