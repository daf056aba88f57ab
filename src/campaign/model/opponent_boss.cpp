/*
 * Registers a boss's id, name and health as table values, and its assets as ordinary fields.
 */
#include "campaign/model/opponent_boss.h"

#include "abilities/bosses/boss_ability.h"
#include "battle/zombies/creep.h"
#include "engine/engine.h"

REGISTER(OpponentBoss) {
  CSV_FIELDS(id, name, maxHealth);
  FIELDS(ability, bossData, bossGraphicsPrefab, overrideBaseProjectile);
}
