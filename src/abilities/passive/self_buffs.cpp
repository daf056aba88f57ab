/*
 * Buffs that a dragon gives itself, kept in its StatusEffectsManager. Some are simply added when
 * they fire. Others judge the board afresh at each Trigger, looking at neighbours, the crowd of
 * enemies, merge level or dragon count, and then add, remove or resize the buff. Removing and
 * resizing go by the ability's `id`, so the buff must be stored under that same key.
 */
#include "abilities/passive/self_buffs.h"

#include "abilities/status/status_effects_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/enemy_spawner.h"
#include "engine/engine.h"

REGISTER(AddBuff, Ability) { FIELDS(statusEffect, useTriggerChance); }
REGISTER(Sharpshooter, Ability) { FIELDS(statusEffect); }
REGISTER(IncreaseDamagePerHit, Ability) { FIELDS(statusEffect); }
REGISTER(Samurai, Ability) { FIELDS(focusMode); }
REGISTER(Slasher, Ability) { FIELDS(triggerChance, enemyCount, additionalDamage); }
REGISTER(TwinHydra, Ability) { FIELDS(statusEffect, increaseAmount, unitsCount); }
REGISTER(OddMergeLevel, Ability) { FIELDS(statusEffect); }
REGISTER(EvenNumberOfUnits, Ability) { FIELDS(statusEffect); }

namespace {
// From 0 to 100, both included.
int RollPercent() { return Random::Range(0, 101); }

// Must be called again whenever the condition may have changed, since nothing here watches it in
// between.
void KeepBuffWhile(bool earned, Ref<Tower> tower, const std::string& id, const StatusEffect& buff, float amount) {
  if (earned) {
    tower->StatusEffectsManager().AddStatusEffect(tower, buff, amount);
  } else {
    tower->StatusEffectsManager().RemoveStatus(id);
  }
}
}  // namespace

void AddBuff::Trigger(Ref<Tower> tower) {
  const int roll = RollPercent();
  // In this mode the merge table holds whole chances in percent, not factors. A chance of 25 lets
  // rolls 0 to 25 through.
  if (useTriggerChance && roll > ToInt(MergeLevelBonus().at(tower->mergeLevel))) return;
  // With a trigger chance the merge table is already spent on the roll, so -1 leaves it out: an
  // amount of 20 with a mana factor of 0.5 gives 10.
  const float strength =
      EffectParamCalc(statusEffect.amount, useTriggerChance ? -1 : tower->mergeLevel, tower->towerLevel);
  if (useStaticVFX) tower->ShowVFX();
  // The callback holds the dragon itself, because the ability is shared and cannot remember whom
  // it served.
  tower->StatusEffectsManager().AddStatusEffect(tower, statusEffect, strength, VFXname,
                                                [tower](Effect&) { tower->HideVFX(); });
  PlaySFX();
}

float AddBuff::GetAbilityValue(int mergeLevel, int manaLevel) const {
  if (useTriggerChance) return EffectParamCalc(statusEffect.amount, -1, manaLevel);
  return connectBuff ? connectBuffParam : EffectParamCalc(statusEffect.amount, mergeLevel, manaLevel);
}

void Sharpshooter::Trigger(Ref<Tower> tower) {
  const float strength = Scaled(statusEffect.amount, *tower);
  // The look and the sound start only if the effect was accepted. The callback keeps `this`, so
  // the ability must outlive the effect.
  if (!tower->StatusEffectsManager().AddStatusEffect(tower, statusEffect, strength, {},
                                                     [this](Effect&) { StopSFX(); })) {
    return;
  }
  tower->ShowVFX();
  PlaySFX();
}

float Sharpshooter::GetAbilityValue(int mergeLevel, int manaLevel) const {
  return EffectParamCalc(effectParam, mergeLevel, manaLevel);
}

void IncreaseDamagePerHit::Trigger(Ref<Tower> tower) {
  tower->StatusEffectsManager().AddStatusEffect(tower, statusEffect, Scaled(statusEffect.amount, *tower));
}

void Samurai::Trigger(Ref<Tower> tower) {
  // A dragon with no neighbouring pods keeps its buff and look as they are.
  if (tower->neighbourPods.empty()) return;
  const bool alone = std::ranges::none_of(tower->neighbourPods, [&](const Ref<TowerPod>& pod) {
    // `occupied` is tested first, so the tower of an empty pod is never read.
    return pod->occupied && pod->tower->unitObject == tower->unitObject;
  });
  if (useStaticVFX) alone ? tower->ShowVFX() : tower->HideVFX();
  KeepBuffWhile(alone, tower, id, focusMode, Scaled(focusMode.amount, *tower));
}

// The thresholds must rise, because the loop stops at the first one that the crowd does not
// exceed. With thresholds 5, 10 and 15 and a crowd of 12, it passes 5 and 10 and stops at 15, so
// the bonus is the merge level's value plus `additionalDamage[1]`. A crowd of exactly 5 earns
// nothing.
void Slasher::Trigger(Ref<Tower> tower) {
  const int roll = RollPercent();
  const int crowd = tower->playerManager->enemySpawner->EnemyCount();
  float bonus = 0;
  for (int i = 0; i < Count(enemyCount); ++i) {
    if (enemyCount[i] >= crowd) {
      if (i == 0) tower->HideVFX();
      break;
    }
    bonus = MergeLevelBonus().at(tower->mergeLevel) + additionalDamage.at(i);
    tower->ShowVFX();
  }
  // A failed roll makes the bonus zero but does not skip the update below, so an earlier bonus
  // does not linger.
  if (roll > triggerChance) bonus = 0;

  StatusEffectsManager& store = tower->StatusEffectsManager();
  store.AddStatusEffect(tower, StatusEffect(StatusEffectType::IncreaseDamage, true, 0, 0), bonus);
  store.ChangeAmount(id, bonus);
  PlaySFX();
}

// The figure for the first threshold, not the largest bonus possible.
float Slasher::GetAbilityValue(int mergeLevel, int) const {
  return MergeLevelBonus().at(mergeLevel) + additionalDamage.at(0);
}

void TwinHydra::Trigger(Ref<Tower> tower) {
  StatusEffectsManager& store = tower->StatusEffectsManager();
  store.AddStatusEffect(tower, statusEffect, statusEffect.amount);
  const int heads = tower->playerManager->unitsCount.GetOr(tower->unitObject, 0);
  int tier = 0;
  for (int i = 0; i < Count(unitsCount); ++i) {
    // Reaching a threshold is enough, and the last one reached wins. With thresholds 1, 3 and 5,
    // four dragons of the kind give tier 1. Below the first threshold the tier stays 0.
    if (unitsCount[i] <= heads) tier = i;
  }
  // The increase is added to the base amount and not to the present one, so repeated triggers do
  // not pile up. `increaseAmount` needs an entry for each tier.
  store.ChangeAmount(id, statusEffect.amount + increaseAmount.at(tier));
}

void OddMergeLevel::Trigger(Ref<Tower> tower) {
  // Merge levels 1 and 3 earn the buff, while 0 and 2 lose it.
  KeepBuffWhile(tower->mergeLevel % 2 != 0, tower, id, statusEffect, Scaled(statusEffect.amount, *tower));
}

void EvenNumberOfUnits::Trigger(Ref<Tower> tower) {
  int dragons = 0;
  // Dragons of all kinds count together: three of one and one of another make 4, which is even.
  for (const auto& [unit, count] : tower->playerManager->unitsCount) dragons += count;
  KeepBuffWhile(dragons % 2 == 0, tower, id, statusEffect, Scaled(statusEffect.amount, *tower));
}
