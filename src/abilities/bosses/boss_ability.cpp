/*
 * Registers the boss ability definitions for both kinds of carrier, with the same eight fields,
 * and an active ability that adds none.
 */
#include "abilities/bosses/boss_ability.h"

#include "abilities/bosses/boss_active_ability.h"
#include "engine/engine.h"

REGISTER(EnemyAbility) {
  FIELDS(id, SFX_Name, VFX_Name, triggerTime, triggerOnce, projectile, projectileAppliesSE, statusEffect);
}

REGISTER(CampaignBossAbility) {
  FIELDS(id, SFX_Name, VFX_Name, triggerTime, triggerOnce, projectile, projectileAppliesSE, statusEffect);
}

REGISTER(BossActiveAbility, ActiveAbility) {}
