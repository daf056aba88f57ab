// A tower's passive triggers, stun and poison, and the charge of its active ability.

#include "abilities/active/active_ability.h"
#include "abilities/fx/fx_manager.h"
#include "abilities/fx/vfx.h"
#include "abilities/passive/ability.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/match/current_match.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_bars.h"
#include "battle/zombies/enemy_spawner.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "core/analytics/match_analytics_events.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

namespace {
GameMode Mode() { return Match().config->gameMode; }
}  // namespace

Ref<VFX> Tower::Wear(const char* effectName, Vec2 offset) {
  const Ref<VFX> effect = FxManager::ShowHeld(effectName, object, offset);
  if (effect) effect->Follow(object);
  return effect;
}

// A pooled effect is forgotten as it is hidden, since someone else may be showing it next.
void Tower::Dismiss(Ref<VFX>& effect) {
  if (const Ref<VFX> shown = std::exchange(effect, nullptr)) shown->HideFX();
}

void Tower::TriggerAbility(SpecialEffectTrigger trigger) {
  Ability* passive = unitObject->ability;
  // A false result from CheckAbility ends it here, so the secondary abilities and the cooldown
  // follow only a trigger that the main ability accepted. What the secondary ones return is
  // ignored.
  if (!passive || cooldownTimer > 0 || !passive->CheckAbility(this, trigger)) return;
  for (const Unit::AbilityData& entry : unitObject->secondaryAbilities)
    entry.ability->CheckAbility(this, entry.trigger);
  if (passive->useCooldown) StartCooldown();
}

void Tower::StartCooldown() {
  cooldownTimer = unitObject->ability->cooldownTime;
  // An older effect is let go before the field is overwritten, or nothing would be left to hide it
  // by.
  Dismiss(cooldownVFX);
  cooldownVFX = Wear("Sleep");
  Sounds::PlayCached("SFX_PortalKeeper");
  CallAfter(cooldownTimer, [this] { Dismiss(cooldownVFX); });
}

float Tower::AbilityPeriod() const {
  const Ability& passive = *unitObject->ability;
  // A triggerTime of 10 with 1.5 for the mana level and 0.5 for the merge level gives a wait of 8.
  // Both lists must have an entry for the tower's present level.
  return passive.triggerTime - passive.ManaLevelTime().at(towerLevel) - passive.MergeLevelTime().at(mergeLevel);
}

void Tower::TimelyAbilityTrigger() {
  if (!unitObject->ability || unitObject->ability->specialEffectTrigger != SpecialEffectTrigger::Timely) return;
  if (abilityTimer > 0) {
    abilityTimer -= Time::Delta();
    return;
  }
  TriggerAbility(SpecialEffectTrigger::Timely);
  // The wait begins again even if the trigger was refused, so a missed firing is not tried again
  // until the next period. Working the period out here lets a new merge or mana level count from
  // the next round on.
  abilityTimer = GetAttribute(AbilityPeriod(), AttributeType::AbilityTime, cardLevel);
}

void Tower::UpdateBossWave() {
  if (playerManager->enemySpawner->bossOnPath) return TriggerAbility(SpecialEffectTrigger::BossWave);
  // An effect still in use after the boss has gone marks a buff that has yet to be cleared.
  // Without one there is nothing to undo.
  if (unitObject->abilityTrigger != SpecialEffectTrigger::BossWave || !StaticAbilityVFX || !StaticAbilityVFX->isInUse)
    return;
  HideVFX();
  if (unitObject->ability) StatusEffectsManager().RemoveStatus(unitObject->ability->id);
}

void Tower::SetIsStunned(bool stunned) {
  isStunned = stunned;
  if (!stunned) return Dismiss(stunVFX);
  if (stunVFX) return;
  stunVFX = Wear("FX_Stun", kOverhead);
  Sounds::PlayCached("SFX_Stun");
}

void Tower::UpdateStun() {
  if (stunDuration > 0) {
    stunDuration -= Time::Delta();
  } else {
    SetIsStunned(false);
  }
}

void Tower::SetPoisonTime(float seconds) {
  // Poisoning a tower that is already poisoned changes its time but keeps the effect that is
  // showing.
  if (seconds > 0 && !isPoisoned) {
    poisonVFX = Wear("PlantAcidLong");
    isPoisoned = true;
  } else if (seconds == 0) {
    Dismiss(poisonVFX);
    isPoisoned = false;
  }
  poisonTime = seconds;
}

void Tower::TickPoison() {
  if (!isPoisoned) return;
  if (poisonTime > 0) {
    poisonTime -= Time::Delta();
    return;
  }
  // The cure comes first, so the tower no longer counts as poisoned when the blow lands. SetHealth
  // caps health at maxHealth, so this much damage kills whatever is left.
  SetPoisonTime(0);
  ReceiveDamage(maxHealth, ProjectileEffectOnHit::None, false);
}

void Tower::OnStatusEffectTick() {
  const int left = ToInt(StatusEffectsManager().ModifyStat(health, StatusEffectType::Poisoned));
  // ModifyStat gives the health that should remain: going from 200 to 190, the tick deals 10. An
  // unchanged value gives 0, which ReceiveDamage ignores.
  ReceiveDamage(health - left, ProjectileEffectOnHit::None, false);
}

float Tower::ActiveAbilityTriggerValue() const {
  // The threshold depends on the wave, so it is asked for each time instead of being stored. The
  // dragon must have an active ability.
  return unitObject->activeAbility->GetTriggerValue(Match().waveNumber, Mode() != GameMode::Campaign);
}

void Tower::ChargeActiveAbility(TriggeringCriteria criteria, float amount) {
  const ActiveAbility* active = unitObject->activeAbility;
  if (!active || criteria != active->triggeringCriteria) return;
  if (!Match().config->useAttackSystem || !IsOnAttackPod()) return;
  if (StatusEffectsManager().Contains(StatusEffectType::LockActiveAbility)) return;
  SetActiveAbilityCharge(activeAbilityCharge + (amount == 0 ? active->chargeAmount : amount));
}

void Tower::SetActiveAbilityCharge(float charge) {
  const float needed = ActiveAbilityTriggerValue();
  activeAbilityCharge = charge;
  // The flag lets one full charge trigger and raise its event once. Further charge is added
  // without either until the flag is cleared.
  if (charge >= needed && !activeAbilityCharged) {
    SetActiveAbilityCharged(true);
    if (unitObject->activeAbility->autoTrigger || Match().config->autoTriggerActiveAbility ||
        Match().activeAbilityTargetingType == ActiveAbilityTargetingType::Automatic)
      TriggerActiveAbility(nullptr, true);
    if (Mode() == GameMode::Normal) EventManager::Raise(PVP_AA_ACTIVE(Match().matchID, unitData->name));
    if (Mode() == GameMode::Campaign) EventManager::Raise(CMP_AA_ACTIVE(Match().matchID, unitData->name));
  }
  // The field is read here, not the argument: an automatic trigger above has already reset it
  // through a nested call, so a charge of 12 out of 10 ends with an empty bar.
  if (abilityBar) abilityBar->SetValue(activeAbilityCharge, needed);
}

// The flag brings the pulse back after another animation has interrupted it.
void Tower::SetActiveAbilityCharged(bool charged) {
  activeAbilityCharged = charged;
  animLevelUp->SetBool("charged", charged && isPlayer);
  animLevelUp->Play(charged && isPlayer ? "AAZoomAnim" : "New State");
}

void Tower::TriggerActiveAbility(Ref<Character> target, bool shootProjectile) {
  ActiveAbility& active = *unitObject->activeAbility;
  const bool aimed = active.targetingType != ActiveAbilityTargetingEnemies::All &&
                     active.targetingType != ActiveAbilityTargetingEnemies::None;
  if (aimed && target) {
    active.Trigger(this, target, shootProjectile);
  } else {
    active.Trigger(this);
  }
  SetActiveAbilityCharged(false);
  SetActiveAbilityCharge(0);
}

// The routine outlives the call that starts it, so it keeps its own copy of the sound name for use
// after the wait. The index matters outside the campaign alone.
Routine Tower::ShootActiveAbility(Ref<Tower> t, Ref<Character> target, float time, int index, std::string sfxName) {
  co_await Seconds(time);
  Sounds::PlayCached("BossShoot");
  if (Mode() == GameMode::Campaign) {
    unitObject->activeAbility->CampaignSpawnProjectile(t, target);
  } else {
    unitObject->activeAbility->SpawnProjectile(t, target, index);
  }
  if (!sfxName.empty()) Sounds::PlayCached(sfxName);
}
