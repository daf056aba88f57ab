/*
 * Registers the CreepType values and the Creep fields with the engine.
 */
#include "battle/zombies/creep.h"

#include "abilities/bosses/boss_ability.h"
#include "engine/engine.h"

REGISTER_ENUM(CreepType, Normal, Miniboss, Boss);
REGISTER(Creep) { FIELDS(type, isBoss, creepName, enemyTemplate, sprite, useAbility, ability); }
