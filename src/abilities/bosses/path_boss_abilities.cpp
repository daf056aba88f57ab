/*
 * Turns the arrival, triggers and death of path bosses into blows on the dragons in the pods. A
 * typical trigger lists the occupied pods, draws victims and throws at, stuns or weakens them; one
 * boss rearranges them instead. Where an affliction must end with its boss, the dragons stand in
 * the boss's towersAffectedByAbility, and the death trigger has ReleaseAffected lift the status by
 * the ability's id. The id used to afflict must therefore be the one used to release.
 */
#include "abilities/bosses/path_boss_abilities.h"

#include "abilities/bosses/boss_blows.h"
#include "abilities/bosses/boss_targets.h"
#include "abilities/bosses/boss_vfx.h"
#include "abilities/fx/fx_manager.h"
#include "abilities/status/status_effects_manager.h"
#include "abilities/targets.h"
#include "battle/projectiles/projectile_zombie.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "campaign/match/campaign_match_manager.h"
#include "core/sound/sound_events.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"

REGISTER(Boss_Assasin, EnemyAbility) { FIELDS(firstAbilityStunChance, assasinationFailedStunDuration); }
REGISTER(Boss_Desert_ExhaustUnits, EnemyAbility) {
  FIELDS(manaUpgradeReductionFrequency, attackSpeedReductionPercentage);
}
REGISTER(Boss_DestroyUnits, EnemyAbility) { FIELDS(destroyHalf, fixedNumberToDestroy, addEachWave); }
REGISTER(Boss_FreezeUnits, EnemyAbility) { FIELDS(freezeCount); }
REGISTER(Boss_Mystic, EnemyAbility) { FIELDS(healthReductionMultiplier, damageReductionDelay, damageReductionAmount); }
REGISTER(Boss_Stunner_Ability, EnemyAbility) { FIELDS(stunDuration, stunCount, deathBlastRadius, deathBlastDamage); }
REGISTER(Stunner_Ability, EnemyAbility) { FIELDS(stunDuration, stunCount); }
REGISTER(Boss_Volcano, EnemyAbility) { FIELDS(dashSpeed, dashSFX); }
REGISTER(Boss_Zabuna, EnemyAbility) {}

using namespace BossBlows;
using namespace BossTargets;

namespace {
bool HoldsStunnedDragon(const Ref<TowerPod>& pod) { return pod->tower->isStunned; }

// Empties the boss's list before walking it, so a second call finds nothing to do. Dragons that
// are gone by now are skipped.
void ReleaseAffected(Enemy& boss, const std::string& id) {
  for (const Ref<Tower>& dragon : std::exchange(boss.towersAffectedByAbility, {})) {
    if (dragon) dragon->StatusEffectsManager().RemoveStatus(id);
  }
}

void ShowBomb(Ref<Enemy> bomber, bool show) { bomber->object->GetComponent<Bomber_Bomb_Display>()->ShowBomb(show); }

// Hides the bomb in the bomber's hand one second after the throw is started. OnDieTrigger shows it
// again.
Routine LetGoOfBomb(Ref<Enemy> bomber) {
  constexpr float kWindUp = 1;
  co_await Seconds(kWindUp);
  ShowBomb(bomber, false);
}

// Pairs each pod but the last with itself or a later one, as a fair shuffle does.
void ShufflePairs(const Pods& pods, auto swap) {
  // The upper bound is left out of the draw, as it is no valid index. With 3 pods, the first pairs
  // with any of the three and the second with itself or the third. With none or one, the loop does
  // not run.
  for (int k = 0; k < Count(pods) - 1; ++k) swap(*pods[k], *pods[Random::Range(k, Count(pods))]);
}
}  // namespace

void Boss_Assasin::TriggerAbility(Ref<Enemy> boss) {
  constexpr int kTurns = 3;
  // Counts 0, 3 and 6 take a merge level, 1, 4 and 7 clear the boss's effects, and 2, 5 and 8 try
  // to kill.
  const int turn = boss->timesAbilityTriggered % kTurns;
  if (turn == 0) {
    DecreaseMergeRank(boss);
  } else if (turn == 1) {
    FxManager::Show("Fx_HealPod", boss->object);
    boss->StatusEffectsManager().ClearEffects();
  } else if (const Pods pods = OccupiedPods(boss); !pods.empty()) {
    Assassinate(boss, Draw(pods));
  }
}

void Boss_Assasin::DecreaseMergeRank(Ref<Enemy> boss) const {
  constexpr int kMaxRedraws = 21;
  const Pods pods = OccupiedPods(boss);
  if (pods.empty()) return;
  const auto isUnmerged = [](const Ref<TowerPod>& pod) { return pod->tower->mergeLevel == 0; };
  const Ref<TowerPod> pod = DrawAvoiding(pods, isUnmerged, kMaxRedraws);
  // Still unmerged after the redraws means that no merged dragon turned up. There is no level to
  // take, so the dragon is attacked outright, with the same risk that the boss is stunned instead.
  if (isUnmerged(pod)) return Assassinate(boss, pod);
  Sounds::Play(SFX_Name);
  Flash(*pod->tower);
  LowerMergeLevel(*pod->tower);
}

void Boss_Assasin::Assassinate(Ref<Enemy> boss, Ref<TowerPod> pod) const {
  // At 0.25, a roll of 0.1 stuns the boss and a roll of 0.6 throws. At 0 the attempt never fails.
  if (Random::Range(0.f, 1.f) < firstAbilityStunChance)
    return AbilityTargets::StunFor(*boss, assasinationFailedStunDuration);
  // The damage argument carries a marker that removes the dragon, not a number of health points.
  Throw(boss, projectile, pod, Projectile_Zombie::kRemovesTower, Mark(pod->tower->object));
}

void Boss_Desert_ExhaustUnits::OnSpawnEffect(Ref<Enemy> boss) {
  const Pods pods = OccupiedPods(boss);
  if (pods.empty()) return;
  Sounds::Play(SFX_Name);
  for (const Ref<TowerPod>& pod : pods) {
    if (!pod->tower->IsOnAttackPod()) continue;
    Flash(*pod->tower);
    pod->tower->StatusEffectsManager().AddStatusEffect(id, statusEffect, 1);
    // Remembered for OnDieTrigger. Dragons that reach an attack pod after the boss arrived are not
    // afflicted.
    boss->towersAffectedByAbility.push_back(pod->tower);
  }
}

void Boss_Desert_ExhaustUnits::TriggerAbility(Ref<Enemy> boss) {
  Pods pods = OccupiedPods(boss);
  // Dragons without an upgrade are dropped first, so no level falls below 0, and the sound stays
  // silent when nobody loses one.
  std::erase_if(pods, [](const Ref<TowerPod>& pod) { return pod->tower->towerLevel <= 0; });
  for (const Ref<TowerPod>& pod : pods) {
    pod->tower->animLevelUp->Play("LEVEL_UP");
    --pod->tower->towerLevel;
  }
  if (!pods.empty()) Sounds::Play(SFX_Name);
}

void Boss_Desert_ExhaustUnits::OnDieTrigger(Ref<Enemy> boss) { ReleaseAffected(*boss, id); }

void Boss_DestroyUnits::TriggerAbility(Ref<Enemy> boss) {
  Sounds::Play(SFX_Name);
  Pods pods = OccupiedPods(boss);
  // Taking victims from the front of a shuffled list picks none twice.
  CollectionExtensions::Shuffle(pods);
  // Half rounds down: 7 dragons lose 3, and a lone dragon is spared. Otherwise 1 fixed and 2 per
  // wave make 7 in wave 3, and the loop caps that at the number of occupied pods.
  const int victims =
      destroyHalf ? Count(pods) / 2 : fixedNumberToDestroy + addEachWave * BaseMatchManager::Instance->waveNumber;
  for (int i = 0; i < std::min(victims, Count(pods)); ++i) {
    Throw(boss, projectile, pods[i], Projectile_Zombie::kRemovesTower);
    Mark(pods[i]->object);
  }
}

void Boss_FreezeUnits::TriggerAbility(Ref<Enemy> boss) {
  const Pods pods = OccupiedPods(boss);
  if (pods.empty()) return;
  for (int i = 0; i < freezeCount; ++i) {
    Throw(boss, projectile, DrawUnaffected(pods, boss->towersAffectedByAbility), kIceDamage);
  }
}

void Boss_FreezeUnits::OnDieTrigger(Ref<Enemy> boss) { ReleaseAffected(*boss, id); }

void Boss_Mystic::OnSpawnEffect(Ref<Enemy> boss) { boss->StartRoutine(ReduceDamage(boss)); }

// A pod that was empty when the boss arrived is spared.
Routine Boss_Mystic::ReduceDamage(Ref<Enemy> boss) {
  const Pods pods = OccupiedPods(boss);
  co_await Seconds(damageReductionDelay);
  Sounds::Play(SFX_Name);
  for (const Ref<TowerPod>& pod : pods) {
    // Looked at after the delay, since the dragon may have left its pod meanwhile. Those on attack
    // pods are left out here because TriggerAbility takes their health instead.
    if (!pod->tower || pod->tower->IsOnAttackPod()) continue;
    Weaken(*pod->tower, *this, damageReductionAmount);
    boss->towersAffectedByAbility.push_back(pod->tower);
    Flash(*pod->tower);
  }
}

void Boss_Mystic::TriggerAbility(Ref<Enemy> boss) {
  Sounds::Play(SFX_Name);
  for (const Ref<TowerPod>& pod : OccupiedPods(boss)) {
    const Ref<Tower> dragon = pod->tower;
    if (!dragon || !dragon->IsOnAttackPod()) continue;
    // Taken from present health, so each bite shrinks: at 0.5, a dragon with 200 loses 100 and
    // then 50.
    const int damage = ToInt(healthReductionMultiplier * static_cast<float>(dragon->health));
    AbilityTargets::Hurt(*dragon, damage);
    Flash(*dragon);
  }
}

void Boss_Mystic::OnDieTrigger(Ref<Enemy> boss) { ReleaseAffected(*boss, id); }

void Boss_Stunner_Ability::TriggerAbility(Ref<Enemy> boss) {
  constexpr int kBombDamage = 25;
  const Pods pods = OccupiedPods(boss);
  if (pods.empty()) return;
  // Also disarms the death blast, which is kept for a bomber that never threw.
  boss->abilityUsed = true;
  for (int i = 0; i < stunCount; ++i) {
    const Ref<TowerPod> pod = DrawAvoiding(pods, HoldsStunnedDragon);
    const Ref<VFX> marker = Mark(pod->tower->object);
    boss->StartRoutine(boss->BossAttackTrigger(projectile, boss, pod, kBombDamage, true, stunDuration, {}, marker));
    boss->StartRoutine(LetGoOfBomb(boss));
  }
}

void Boss_Stunner_Ability::OnDieTrigger(Ref<Enemy> boss) {
  // Comes before the early return, so the bomb is back on display however the boss ended.
  ShowBomb(boss, true);
  if (boss->abilityUsed || boss->hasPassedGate) return;
  // Makes a second call return above, so the blast happens once.
  boss->abilityUsed = true;
  Sounds::Play(SFX_Name);
  FxManager::Show("FX_Unit_Destroy", boss->object);
  // Walks a copy, because the damage may kill zombies and so change the spawner's list during the
  // loop.
  for (const Ref<Enemy>& zombie : std::vector(boss->enemySpawner->enemies)) {
    // A zombie that is already stunned escapes the damage as well as the stun.
    if (zombie == boss || zombie->IsDead || zombie->IsStunned()) continue;
    if (Distance(zombie->Position(), boss->Position()) > deathBlastRadius) continue;
    AbilityTargets::StunFor(*zombie, stunDuration);
    AbilityTargets::Hurt(*zombie, deathBlastDamage);
  }
}

void Stunner_Ability::TriggerAbility(Ref<Enemy> boss) {
  // With so few redraws, a dragon that is already stunned can still be picked.
  constexpr int kMaxRedraws = 1;
  Sounds::Play(SFX_Name);
  const Pods pods = OccupiedPods(boss);
  if (pods.empty()) return;
  for (int i = 0; i < stunCount; ++i)
    AbilityTargets::StunFor(*DrawAvoiding(pods, HoldsStunnedDragon, kMaxRedraws)->tower, stunDuration);
}

void Boss_Volcano::OnSpawnEffect(Ref<Enemy> boss) {
  const Pods pods = OccupiedPods(boss);
  // In a campaign match the arrival scorches nothing.
  if (BaseMatchManager::Instance.As<CampaignMatchManager>() || pods.empty()) return;
  Sounds::Play(SFX_Name);
  ScorchEverySecond(pods);
}

void Boss_Volcano::TriggerAbility(Ref<Enemy> boss) {
  Sounds::Play(dashSFX);
  // The dash is a status effect on the boss itself, with the speed as its strength.
  boss->StatusEffectsManager().AddStatusEffect(id, statusEffect, dashSpeed);
}

void Boss_Zabuna::TriggerAbility(Ref<Enemy> boss) {
  Sounds::Play(SFX_Name);
  const Pods pods = OccupiedPods(boss);
  // Only levels move in this pass. Levels 3, 0, 1 become 1, 0, 3 when the first pod draws the
  // third and the second draws itself.
  ShufflePairs(pods, [this](TowerPod& pod, TowerPod& other) {
    const int otherLevel = other.tower->mergeLevel;
    other.tower->SetMergeLevel(pod.tower->mergeLevel);
    pod.tower->SetMergeLevel(otherLevel);
    // Both levels are set before either dragon is updated.
    pod.tower->UpdateMergeLevel();
    other.tower->UpdateMergeLevel();
    FxManager::Show(statusEffect.vfx, pod.object);
    FxManager::Show(statusEffect.vfx, other.object);
  });
  ShufflePairs(pods, [](TowerPod& pod, TowerPod& other) {
    // Both dragons are held before either moves, because a pod's tower can no longer be relied on
    // once another has been added.
    const Ref<Tower> leaving = pod.tower;
    const Ref<Tower> arriving = other.tower;
    other.AddTower(leaving);
    pod.AddTower(arriving);
    // Connections are checked only when both dragons have their new places.
    pod.playerManager->CheckForConnections(arriving->unitObject);
    pod.playerManager->CheckForConnections(leaving->unitObject);
  });
}
