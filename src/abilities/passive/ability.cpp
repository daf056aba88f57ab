/*
 * The base that the passive abilities build on: it matches events to an ability, turns level
 * tables into strengths and copies balancing values between abilities. An event enters through
 * CheckAbility, which calls the subclass's Trigger, and that usually asks Scaled or
 * EffectParamCalc for its strength. Nothing here changes the ability while it fires, because
 * dragons share it.
 */
#include "abilities/passive/ability.h"

#include "battle/towers/tower.h"
#include "battle/towers/tower_bars.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER_ENUM(SpecialEffectTrigger, Spawn, Merged, Killed_Deleted, Merged_Killed, OnKill, OnHit, Timely, Alawys,
              BossWave, ActiveAbility, None, OnAbilityTriggered, MergeLevelChanged, UnitsCountChanged);
REGISTER_ENUM(Effects, IncreasePlayerMana, DecreaseOpponentMana, StealOpponentMana, InstantKill, Stun, AddBuff,
              AddDebuff, ReduceMergeLevel, ReduceManaUpgradeLevel, IncreaseMergeLevel, Copy, Universal, None,
              IncreaseDamageOnBossAndMiniBoss, Heal, SummonZombie);
REGISTER_ENUM(ConnectBuffType, Damage, AttackSpeed, CriticalChance, CriticalDamage);

REGISTER(Ability) {
  CSV_FIELDS(id, specialEffectTrigger);
  FIELDS(VFXname, useStaticVFX, sfxName);
  CSV_FIELDS(mergeLevelBonus, manaLevelBonus, triggerTime, mergeLevelTime, manaLevelTime, effects, isPercent,
             effectParam, duration);
  FIELDS(amount);
  CSV_FIELDS(useCooldown, cooldownTime, connectBuffType, connectBuff, connectIsPercent, connectBuffParam);
}

namespace {
// Gives a reference, so the zeros are static and outlive the call. With them a caller may index an
// empty table at levels 0 to 4.
const std::vector<float>& OrZeros(const std::vector<float>& table) {
  static const std::vector<float> kZeros(5);
  return table.empty() ? kZeros : table;
}

// A level past the end uses the last entry: level 7 in a table of five reads index 4. Level -1
// gives 0, and so does an empty table, where the clamp itself yields -1.
float FactorAt(const std::vector<float>& table, int level) {
  level = std::min(level, Count(table) - 1);
  return level < 0 ? 0 : table[level];
}
}  // namespace

Ability::Ability() : id(NewGuid()) {}

const std::vector<float>& Ability::MergeLevelBonus() const { return OrZeros(mergeLevelBonus); }
const std::vector<float>& Ability::ManaLevelBonus() const { return OrZeros(manaLevelBonus); }
const std::vector<float>& Ability::MergeLevelTime() const { return OrZeros(mergeLevelTime); }
const std::vector<float>& Ability::ManaLevelTime() const { return OrZeros(manaLevelTime); }

// True means that the event matched, not that the effect took hold: a Trigger may still find no
// target or fail its roll.
bool Ability::CheckAbility(Ref<Tower> tower, SpecialEffectTrigger trigger) {
  if (trigger != specialEffectTrigger) return false;
  Trigger(tower);
  return true;
}

// Factors of 0.5 for the merge level and 0.25 for the mana level turn a stat of 20 into 0.75 * 20
// = 15. The factors are the whole multiplier, not an addition to 1, so two empty tables give 0.
float Ability::EffectParamCalc(float stat, int mergeLevel, int manaLevel) const {
  return (FactorAt(mergeLevelBonus, mergeLevel) + FactorAt(manaLevelBonus, manaLevel)) * stat;
}

float Ability::Scaled(float stat, const Tower& tower) const {
  return EffectParamCalc(stat, tower.mergeLevel, tower.towerLevel);
}

void Ability::Heal(Tower& dragon, int health) {
  dragon.SetHealth(dragon.health + health);
  // Reads the health back after SetHealth, so the bar shows what was really stored and not the
  // plain sum.
  if (dragon.healthBar) dragon.healthBar->SetValue(dragon.health, dragon.maxHealth);
}

// With a parameter of 50, a stat of 20 becomes 30 as a percentage and 70 as a flat amount. A stat
// of another type comes back unchanged.
float Ability::ConnectionBuffModifyStat(float stat, ConnectBuffType type) const {
  if (type != connectBuffType) return stat;
  return ConnectBuffIsPercent() ? stat * (1 + connectBuffParam / 100) : stat + connectBuffParam;
}

void Ability::PlaySFX() const {
  if (!sfxName.empty()) Sounds::Play(sfxName);
}

void Ability::StopSFX() const {
  if (!sfxName.empty()) EventManager::Raise(StopSoundEvent(sfxName, false, 1));
}

// The id is copied as well, so that status effects looked up by it match for both abilities.
// Fields of subclasses, such as a `statusEffect`, are not carried over, and a new balancing field
// needs its own line here.
void Ability::SetData(const Ability& other) {
  id = other.id;
  specialEffectTrigger = other.specialEffectTrigger;
  mergeLevelBonus = other.mergeLevelBonus;
  manaLevelBonus = other.manaLevelBonus;
  triggerTime = other.triggerTime;
  mergeLevelTime = other.mergeLevelTime;
  manaLevelTime = other.manaLevelTime;
  effects = other.effects;
  isPercent = other.isPercent;
  effectParam = other.effectParam;
  duration = other.duration;
  useCooldown = other.useCooldown;
  cooldownTime = other.cooldownTime;
  connectBuffType = other.connectBuffType;
  connectBuff = other.connectBuff;
  connectIsPercent = other.connectIsPercent;
  connectBuffParam = other.connectBuffParam;
}
