#pragma once

#include "abilities/bosses/boss_ability.h"
#include "abilities/bosses/boss_targets.h"

// What several boss abilities do to the victims they have chosen.
namespace BossBlows {
// Of anything that a freezer throws.
inline constexpr int kIceDamage = 30;

// A throw that does not stun. The marker goes when it lands.
void Throw(Ref<Enemy> carrier, Template<Projectile_Zombie> projectile, Ref<TowerPod> pod, int damage,
           Ref<VFX> marker = nullptr);
// Shows that a curse has struck the dragon.
void Flash(const Tower& dragon);
void LowerMergeLevel(Tower& dragon);
// The second, fourth and so on lose a merge level; one that has none to lose dies.
void ScorchEverySecond(const BossTargets::Pods& pods);
// Adds the ability's status effect so that it takes this share off the dragon's damage. The amount
// stays in the ability's definition.
void Weaken(Tower& dragon, EnemyAbility& ability, float share);
}  // namespace BossBlows
