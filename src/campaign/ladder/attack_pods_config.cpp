/*
 * Registers the fields of the attack pod settings; there is no other logic here.
 */
#include "campaign/ladder/attack_pods_config.h"

#include "campaign/model/campaign_node.h"
#include "engine/engine.h"

REGISTER(ArenaAttackPods) { FIELDS(trophies, attackPodsIndex); }
REGISTER(AttackPodsConfig) { FIELDS(firstUnlockedByDefault, unlockByNode, unlockingTrophies, nodes, arenaAttackPods); }
