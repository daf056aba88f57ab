/*
 * Holds the blows that boss abilities share once their victims are chosen: throwing a projectile,
 * taking merge levels and cursing a dragon's damage. Choosing the victims, and any wait before the
 * blow, is left to the callers.
 */
#include "abilities/bosses/boss_blows.h"

#include "abilities/fx/fx_manager.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/projectiles/projectile_zombie.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/enemy.h"
#include "collection/card.h"
#include "collection/unit_item_data.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

namespace BossBlows {
void Throw(Ref<Enemy> carrier, Template<Projectile_Zombie> projectile, Ref<TowerPod> pod, int damage, Ref<VFX> marker) {
  carrier->StartRoutine(carrier->BossAttackTrigger(projectile, carrier, pod, damage, false, 0, {}, marker));
}

void Flash(const Tower& dragon) { FxManager::Show("InstaKill", dragon.object); }

// Does not check for level 0; ScorchEverySecond calls it only for a dragon with a level to lose.
void LowerMergeLevel(Tower& dragon) {
  dragon.SetMergeLevel(dragon.mergeLevel - 1);
  dragon.UpdateMergeLevel();
}

void ScorchEverySecond(const BossTargets::Pods& pods) {
  // Of five pods this takes indexes 1 and 3; a single pod is spared.
  for (size_t i = 1; i < pods.size(); i += 2) {
    const Ref<Tower> dragon = pods[i]->tower;
    // The list may have been drawn up a moment before the blow, so a pod can be empty by now.
    if (!dragon) continue;
    if (dragon->mergeLevel > 0) {
      LowerMergeLevel(*dragon);
      continue;
    }
    pods[i]->RemoveTower();
    Sounds::PlayCached("DragonKill");
    FxManager::Show("FX_Dragon_Die", pods[i]->object);
  }
}

void Weaken(Tower& dragon, EnemyAbility& ability, float share) {
  // Weighed on the card's own attack, which rank-ups raise. The card's growth counts twice, so a curse weighs
  // more on a well-trained dragon.
  const int attack = dragon.cardData->SavedData->baseStats.attack;
  const float onCard = dragon.GetAttribute(attack, AttributeType::Damage, dragon.cardLevel);
  const int damage = ToInt(dragon.GetAttribute(onCard, AttributeType::Damage, dragon.cardLevel));
  StatusEffect& curse = ability.Status();
  // A share of 0.2 on a damage of 150 gives -30. Each call overwrites the amount in the shared
  // definition, so it has to be set right before the effect is added.
  curse.amount = -(share * static_cast<float>(damage));
  dragon.StatusEffectsManager().AddStatusEffect(ability.id, curse, curse.amount);
}
}  // namespace BossBlows
