/*
 * Holds the plain damage, element and effect handling that fighters share.
 */
#include "battle/towers/character.h"

#include "abilities/fx/vfx.h"
#include "abilities/status/status_effects_manager.h"
#include "collection/unit_stats.h"
#include "engine/engine.h"

REGISTER_ENUM(ProjectileEffectOnHit, None, Shock, Ice, Plague);
REGISTER(Character) { FIELDS(health, armor, armorPenetration, customSelectionRange, StaticAbilityVFX, unitElement); }

void Character::ReceiveDamage(int damage, ProjectileEffectOnHit, bool) { health -= damage; }

int Character::ElementRelation(UnitElement target) const {
  const int own = static_cast<int>(unitElement);
  const int other = static_cast<int>(target);
  // With the table {1, 2, 0, 4, 3}, element 1 against 0 gives 1 and 0 against 1 gives -1. Elements
  // 3 and 4 counter each other, and checking this side first gives both of them 1.
  if (elementalCounterIDs.at(other) == own) return 1;
  return elementalCounterIDs.at(own) == other ? -1 : 0;
}

void Character::HideVFX(Ref<VFX> effect) {
  if (!effect) effect = StaticAbilityVFX;
  if (effect && effect->isInUse) effect->HideFX();
}
