/*
 * Abilities that weaken, stun or kill a target. With one argument, Trigger looks up the zombie
 * that the dragon is shooting and takes its strength or chance from the ability's own values. With
 * two, it acts on the given dragon, and the numbers come from the growth of the source's
 * active-ability attributes instead. The chance abilities share their roll through StrikesZombie
 * and StrikesDragon.
 */
#include "abilities/passive/hit_abilities.h"

#include "abilities/fx/fx_manager.h"
#include "abilities/status/status_effects_manager.h"
#include "abilities/targets.h"
#include "battle/towers/tower.h"
#include "battle/zombies/creep.h"
#include "battle/zombies/enemy.h"
#include "collection/unit_stats.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER(AddDebuff, Ability) { FIELDS(statusEffect); }
REGISTER(Stun, Ability) {}
REGISTER(InstantKill, Ability) {}

namespace {
// The chance is in percent, not a fraction: 25 succeeds on a roll of up to 25.
bool Succeeds(float percentChance) { return Random::Range(0.f, 100.f) <= percentChance; }

// An attribute that has no base value, only growth.
float GrowthOf(const Tower& tower, AttributeType attribute) {
  return tower.GetAttribute(0, attribute, tower.cardLevel);
}

// Deals damage equal to all the health that is left. The effect is placed before the blow, while
// the victim is still there to give its position.
void Reap(Character& victim) {
  FxManager::Show("InstaKill", victim.object);
  Sounds::Play("SFX_Reaper");
  AbilityTargets::Hurt(victim, victim.health);
}
}  // namespace

bool AddDebuff::WeakensDragons() const {
  return statusEffect.type == StatusEffectType::DecreaseAttackSpeedOfOpponent ||
         statusEffect.type == StatusEffectType::DeacreaseCriticalChanceOfOpponent;
}

void AddDebuff::Trigger(Ref<Tower> tower) {
  const Ref<Enemy> zombie = AbilityTargets::CurrentZombie(*tower);
  if (!zombie || WeakensDragons()) return;
  zombie->StatusEffectsManager().AddStatusEffect(tower, statusEffect, Scaled(statusEffect.amount, *tower));
}

// The strength handed over is the source's attribute growth. The effect's own `amount` and the
// level tables play no part here.
void AddDebuff::Trigger(Ref<Tower> source, Ref<Tower> target) {
  if (!target || !WeakensDragons()) return;
  target->StatusEffectsManager().AddStatusEffect(source, statusEffect,
                                                 GrowthOf(*source, AttributeType::ActiveAbilityValue));
}

float AddDebuff::GetAbilityValue(int mergeLevel, int manaLevel) const {
  return EffectParamCalc(statusEffect.amount, mergeLevel, manaLevel);
}

// The chance before card growth, which StrikesZombie adds on top for the real roll.
float ChanceAbility::GetTriggerChace(int mergeLevel, int manaLevel) const {
  return EffectParamCalc(effectParam, mergeLevel, manaLevel);
}

// An `effectParam` of 10 with factors of 1 and 0.5 gives a base of 15 percent, which the card
// level then raises through the attribute.
bool ChanceAbility::StrikesZombie(const Tower& tower) const {
  return Succeeds(tower.GetAttribute(Scaled(effectParam, tower), AttributeType::AbilityValue, tower.cardLevel));
}

bool ChanceAbility::StrikesDragon(const Tower& source) {
  return Succeeds(GrowthOf(source, AttributeType::ActiveAbilityChance));
}

void Stun::Trigger(Ref<Tower> tower) {
  const Ref<Enemy> zombie = AbilityTargets::CurrentZombie(*tower);
  // The roll comes before the test for a zombie, so a random number is drawn even when there is
  // none. Swapping the two would shift the rolls that follow.
  if (StrikesZombie(*tower) && zombie) AbilityTargets::StunFor(*zombie, duration);
}

void Stun::Trigger(Ref<Tower> source, Ref<Tower> target) {
  if (!StrikesDragon(*source) || !target) return;
  // How long a dragon is stunned comes from the source's attribute, not from `duration`, which is
  // for zombies.
  AbilityTargets::StunFor(*target, GrowthOf(*source, AttributeType::AbilityDuration));
}

void InstantKill::Trigger(Ref<Tower> tower) {
  const Ref<Enemy> zombie = AbilityTargets::CurrentZombie(*tower);
  // The zombie must be tested before its `creepObject` is read, and a boss is spared even when the
  // roll succeeds.
  if (StrikesZombie(*tower) && zombie && !zombie->creepObject->isBoss) Reap(*zombie);
}

void InstantKill::Trigger(Ref<Tower> source, Ref<Tower> target) {
  if (StrikesDragon(*source) && target) Reap(*target);
}
