/*
 * Triggering acts only for SpawnPoisonCloud: it puts a mark on the zombie its dragon is shooting,
 * with the damage as the mark's amount.
 */
#include "abilities/passive/special.h"

#include "abilities/passive/trap.h"
#include "abilities/status/status_effects_manager.h"
#include "abilities/targets.h"
#include "battle/towers/tower.h"
#include "battle/zombies/enemy.h"
#include "engine/engine.h"

REGISTER_ENUM(SpecialType, SwapPosition, SpawnPoisonCloud, Copy);
REGISTER(Special, Ability) { FIELDS(specialType, poisionCloud); }
REGISTER(Universal, Ability) {}

void Special::Trigger(Ref<Tower> tower) {
  const Ref<Enemy> zombie = AbilityTargets::CurrentZombie(*tower);
  if (specialType != SpecialType::SpawnPoisonCloud || !zombie) return;
  const float damage = ToInt(GetAbilityValue(tower->mergeLevel, tower->towerLevel));
  // A duration of 0 makes the mark permanent, and a zombie that already has one under this
  // passive's id keeps its first damage.
  const StatusEffect mark(StatusEffectType::SpawnPoisonCloudOnKill, false, damage, 0);
  zombie->StatusEffectsManager().AddStatusEffect(tower, mark, damage);
}

float Special::GetAbilityDuration(int mergeLevel, int) const {
  // The merge table holds seconds here, so GetAbilityValue adds the mana bonus alone.
  return specialType == SpecialType::SpawnPoisonCloud ? MergeLevelBonus().at(mergeLevel) : cooldownTime;
}

float Special::GetAbilityValue(int, int manaLevel) const { return effectParam + ManaLevelBonus().at(manaLevel); }
