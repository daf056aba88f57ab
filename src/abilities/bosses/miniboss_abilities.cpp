/*
 * Makes a carrier's trigger curse, shoot or split dragons drawn from the occupied pods, or call in
 * more zombies, and pays out mana when a carrier is killed. Abilities that spread their strikes
 * share StrikeUnaffected, which consults the carrier's own list of affected dragons. The life of
 * that list sets their reach: a curse empties it after each trigger, while embers and shots keep
 * it until the carrier dies.
 */
#include "abilities/bosses/miniboss_abilities.h"

#include "abilities/bosses/boss_blows.h"
#include "abilities/bosses/boss_targets.h"
#include "abilities/fx/fx_manager.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/projectiles/projectile_zombie.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/resources_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER(MiniBoss_Carrier_Ability, EnemyAbility) { FIELDS(amountOfResources); }
REGISTER(GenericMB_Enforcer, EnemyAbility) { FIELDS(targetCount, debuffStrength); }
REGISTER(GenericMB_Statis, EnemyAbility) { FIELDS(targetCount); }
REGISTER(GenericMB_Firefly, EnemyAbility) { FIELDS(targetCount); }
REGISTER(GenericMB_SimpleProjectile, EnemyAbility) { FIELDS(damage, targetCount); }
REGISTER(GenericMB_Freezer, EnemyAbility) { FIELDS(freezeCount); }
REGISTER(GenericMB_Splitter, EnemyAbility) { FIELDS(targetCount); }
REGISTER(GenericMB_Summoner, EnemyAbility) { FIELDS(zombieToSpawn, numberOfZombies, spawnDelay); }

using namespace BossBlows;
using namespace BossTargets;

namespace {
// Strikes so many pods, preferring dragons that the carrier has not affected yet.
void StrikeUnaffected(Ref<Enemy> carrier, int count, auto strike) {
  const Pods pods = OccupiedPods(carrier);
  if (pods.empty()) return;
  // Set only once there is a dragon to strike, so a trigger on an empty board does not count as
  // use.
  carrier->abilityUsed = true;
  for (int i = 0; i < count; ++i) strike(DrawUnaffected(pods, carrier->towersAffectedByAbility));
}

// A curse avoids only the dragons that this same trigger has picked.
void Curse(Ref<Enemy> carrier, const std::string& sound, int count, auto afflict) {
  Sounds::Play(sound);
  StrikeUnaffected(carrier, count, [&](Ref<TowerPod> pod) {
    Flash(*pod->tower);
    afflict(*pod->tower);
  });
  // Without this the next curse would steer away from dragons that this one picked.
  carrier->towersAffectedByAbility.clear();
}
}  // namespace

void MiniBoss_Carrier_Ability::OnDieTrigger(Ref<Enemy> carrier) {
  // A carrier that got through the gate pays nothing.
  if (carrier->hasPassedGate) return;
  carrier->enemySpawner->playerManager->resourcesManager->AddResources(amountOfResources);
  FxManager::ShowText(fmt::format("+{}", amountOfResources), carrier->object);
}

void GenericMB_Enforcer::TriggerAbility(Ref<Enemy> carrier) {
  Curse(carrier, SFX_Name, targetCount, [this](Tower& dragon) { Weaken(dragon, *this, debuffStrength); });
}

void GenericMB_Statis::TriggerAbility(Ref<Enemy> carrier) {
  Curse(carrier, SFX_Name, targetCount, [this](Tower& dragon) {
    dragon.StatusEffectsManager().AddStatusEffect(id, statusEffect, statusEffect.amount);
  });
}

void GenericMB_Firefly::TriggerAbility(Ref<Enemy> carrier) {
  constexpr int kEmberDamage = 50;
  StrikeUnaffected(carrier, targetCount, [&](Ref<TowerPod> pod) {
    Mark(pod->tower->object);
    Throw(carrier, projectile, pod, kEmberDamage);
  });
}

// Embers remember their victims from one trigger to the next, so the list is emptied here and not
// after each trigger.
void GenericMB_Firefly::OnDieTrigger(Ref<Enemy> carrier) { carrier->towersAffectedByAbility.clear(); }

void GenericMB_SimpleProjectile::TriggerAbility(Ref<Enemy> carrier) {
  StrikeUnaffected(carrier, targetCount,
                   [&](Ref<TowerPod> pod) { Throw(carrier, projectile, pod, damage, Mark(pod->tower->object)); });
}

void GenericMB_SimpleProjectile::OnDieTrigger(Ref<Enemy> carrier) { carrier->towersAffectedByAbility.clear(); }

void GenericMB_Freezer::TriggerAbility(Ref<Enemy> carrier) {
  const Pods pods = OccupiedPods(carrier);
  if (pods.empty()) return;
  // Comparing as floats rounds the count up: 2.5 throws for i = 0, 1 and 2. The draw ignores
  // earlier victims, so one dragon can be hit more than once.
  for (int i = 0; static_cast<float>(i) < freezeCount; ++i) Throw(carrier, projectile, Draw(pods), kIceDamage);
}

void GenericMB_Splitter::TriggerAbility(Ref<Enemy> carrier) {
  Sounds::Play(SFX_Name);
  Pods pods = OccupiedPods(carrier);
  if (pods.empty()) return;
  carrier->abilityUsed = true;
  for (int i = 0; static_cast<float>(i) < targetCount; ++i) {
    // Filtered again before each cut, because the last cut may have used up a dragon's levels. A
    // lone dragon at level 1 is cut once, and the other cuts are dropped.
    std::erase_if(pods, [](const Ref<TowerPod>& pod) { return pod->tower->mergeLevel == 0; });
    if (pods.empty()) return;
    const Ref<Tower> dragon = Draw(pods)->tower;
    LowerMergeLevel(*dragon);
    FxManager::Show(VFX_Name, dragon->object);
  }
}

void GenericMB_Summoner::TriggerAbility(Ref<Enemy> carrier) {
  // The chains run side by side, and each spawns one zombie per delay. With 3, three zombies come
  // after each of three delays, 9 in all.
  for (int i = 0; i < numberOfZombies; ++i) carrier->StartRoutine(SummonChain(carrier));
}

Routine GenericMB_Summoner::SummonChain(Ref<Enemy> carrier) {
  for (int made = 0; made < numberOfZombies; ++made) {
    // The wait comes first, so nothing spawns at the moment of the trigger.
    co_await Seconds(spawnDelay);
    Sounds::Play(SFX_Name);
    carrier->enemySpawner->SpawnEnemy(zombieToSpawn, 0);
  }
}
