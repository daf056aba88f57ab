#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

class Character;
class Tower;

// What can happen to a dragon and set off its passive ability.
enum class SpecialEffectTrigger {
  Spawn = 0,
  Merged = 1,
  Killed_Deleted = 2,
  Merged_Killed = 3,
  OnKill = 4,
  OnHit = 5,
  Timely = 6,
  Alawys = 7,
  BossWave = 8,
  ActiveAbility = 9,
  None = 10,
  OnAbilityTriggered = 11,
  MergeLevelChanged = 12,
  UnitsCountChanged = 13,
};

// What an ability is for. Some kinds of ability, and the battle, use it as a switch.
enum class Effects {
  IncreasePlayerMana = 0,
  DecreaseOpponentMana = 1,
  StealOpponentMana = 2,
  InstantKill = 3,
  Stun = 4,
  AddBuff = 5,
  AddDebuff = 6,
  ReduceMergeLevel = 7,
  ReduceManaUpgradeLevel = 8,
  IncreaseMergeLevel = 9,
  Copy = 10,
  Universal = 11,
  None = 12,
  IncreaseDamageOnBossAndMiniBoss = 13,
  Heal = 14,
  SummonZombie = 15,
};

// The stat that neighbouring dragons of one kind raise for each other.
enum class ConnectBuffType { Damage = 0, AttackSpeed = 1, CriticalChance = 2, CriticalDamage = 3 };

// A dragon kind's passive ability, or the payload of an active one. Every dragon of the kind shares
// the asset, so it holds no state. Each kind of ability is a subclass.
class Ability : public Asset {
 public:
  Ability();

  // The key of the status effects that a dragon with this main ability adds.
  std::string id;
  SpecialEffectTrigger specialEffectTrigger = SpecialEffectTrigger::Spawn;
  std::string VFXname;
  // Shows the dragon's own ability look.
  bool useStaticVFX = false;
  std::string sfxName;
  // Factors by level, which are added together. Some kinds keep a chance or duration in the first.
  std::vector<float> mergeLevelBonus;
  std::vector<float> manaLevelBonus;
  // The period of Timely, and the seconds that each level takes off it.
  float triggerTime = 0;
  std::vector<float> mergeLevelTime;
  std::vector<float> manaLevelTime;
  Effects effects = Effects::IncreasePlayerMana;
  bool isPercent = false;
  float effectParam = 0;
  float duration = 0;
  // A payload's strength by active-ability rank.
  std::vector<int> amount;
  bool useCooldown = false;
  float cooldownTime = 0;
  ConnectBuffType connectBuffType = ConnectBuffType::Damage;
  bool connectBuff = false;
  bool connectIsPercent = false;
  float connectBuffParam = 0;

  // The tables, with five zeros in place of an empty one.
  const std::vector<float>& MergeLevelBonus() const;
  const std::vector<float>& ManaLevelBonus() const;
  const std::vector<float>& MergeLevelTime() const;
  const std::vector<float>& ManaLevelTime() const;
  bool ConnectBuffIsPercent() const { return connectIsPercent; }

  // The passive firing.
  virtual void Trigger(Ref<Tower> /*tower*/) {}
  // Aimed at another dragon.
  virtual void Trigger(Ref<Tower> /*source*/, Ref<Tower> /*target*/) {}
  // As the payload of an active ability.
  virtual void Trigger(Ref<Tower> /*source*/, Ref<Character> /*target*/) {}
  // The figures that the collection shows.
  virtual float GetAbilityTime(int /*mergeLevel*/, int /*manaLevel*/) const { return 0; }
  virtual float GetAbilityDuration(int /*mergeLevel*/, int /*manaLevel*/) const { return 0; }
  virtual float GetAbilityValue(int /*mergeLevel*/, int /*manaLevel*/) const { return 0; }
  virtual float GetTriggerChace(int /*mergeLevel*/, int /*manaLevel*/) const { return 0; }

  // Fires, and says so, when this is the event that the ability waits for.
  bool CheckAbility(Ref<Tower> tower, SpecialEffectTrigger trigger);
  // The stat times both levels' factors. Level -1 leaves a table out.
  float EffectParamCalc(float stat, int mergeLevel, int manaLevel) const;
  float ConnectionBuffModifyStat(float stat, ConnectBuffType type) const;
  void PlaySFX() const;
  void StopSFX() const;
  // Takes the other's balancing values, but not its looks, sound or `amount`.
  void SetData(const Ability& other);

 protected:
  // EffectParamCalc at the dragon's own levels.
  float Scaled(float stat, const Tower& tower) const;
  static void Heal(Tower& dragon, int health);
};
