/*
 * Registers the targeting enums and the Targeting component's fields with the engine, and holds no
 * logic.
 */
#include "battle/towers/targeting.h"

#include "engine/engine.h"

REGISTER_ENUM(TargetingType, First, Fastest, Closest, Random, RandomFocusFire, MostHealth, LeastHealth, Path, None);
REGISTER_ENUM(AOEType, None, Splash, Chain);
REGISTER(Targeting) { FIELDS(targetingType, amountOfShots, AOE, AOE_Size, AOE_Falloff, AOE_ArmorPenetration); }
