#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"

class Ability;
class Ability_Projectile;
class Character;
class Tower;

// How an active ability picks its targets.
enum class ActiveAbilityTargetingEnemies { Single = 0, AOE = 1, Multiple = 2, All = 3, None = 4 };
// Whose dragons it picks.
enum class ActiveAbilityTargetUnitType { Allies = 0, Enemies = 1, All = 2 };
// On which pods.
enum class ActiveAbilityTargeting { AttackPod = 0, NonAttackPod = 1, All = 2 };
// What charges it.
enum class TriggeringCriteria { NumberOfHits = 0, NumberOfShots = 1, NumberOfKills = 2, DamageDealt = 3, Time = 4 };
// How much of the firing a match leaves to the player.
enum class ActiveAbilityTargetingType { Automatic = 0, Semiautomatic = 1, Manual = 2 };

struct ActiveAbilityTrigger {
  TriggeringCriteria triggeringCriteria = TriggeringCriteria::NumberOfHits;
  float chargeAmount = 1;
  float value = 50;
  float multiplier = 1.5f;
};

// What a dragon on an attack pod charges up and then casts at dragons or campaign bosses: a
// projectile, and up to two payloads for its special effect. The charge itself is the dragon's.
class ActiveAbility : public Asset {
 public:
  using Targets = std::vector<Ref<Character>>;

  std::string id;
  std::string abilityName;
  ActiveAbilityTargetingEnemies targetingType = ActiveAbilityTargetingEnemies::Single;
  ActiveAbilityTargetUnitType targetUnitType = ActiveAbilityTargetUnitType::Allies;
  ActiveAbilityTargeting targeting = ActiveAbilityTargeting::AttackPod;
  int numberOfTargets = 1;
  // Off, Multiple and All also fire the payloads at once.
  bool shootsProjectile = false;
  float duration = 0;
  // The damage by active-ability rank.
  std::vector<int> damageMultiplier;
  // Off, only the first projectile carries the payloads, and in the campaign none does.
  bool triggerForEachProjectile = false;
  bool playAnimation = false;
  std::string triggerName;
  Ability* ability = nullptr;
  Ability* secondaryAbility = nullptr;
  Template<Ability_Projectile> projectile;
  // The cast effect of AOE.
  std::string loadVFX = "ActiveAbilityVFX";
  float AOE_Size = 0;
  // The sounds of the projectile leaving, and of the cast.
  std::string SFXName;
  std::string SFX_AA;
  bool autoTrigger = false;
  TriggeringCriteria triggeringCriteria = TriggeringCriteria::NumberOfHits;
  float chargeAmount = 1;
  float triggerValue = 50;
  float triggerValueMultiplier = 1.5f;

  void OnLoad() override;

  // Casts at targets of its own choosing.
  virtual void Trigger(Ref<Tower> source);
  virtual void Trigger(Ref<Tower> source, Ref<Character> target, bool shootProjectile);
  // Fires the payloads.
  virtual void TriggerAbility(Ref<Tower> source, Ref<Character> target);
  virtual Targets GetTargets(Ref<Character> source, bool sortByHealth) const;

  float AOESize() const { return AOE_Size; }
  // The charge needed.
  float GetTriggerValue(int wave, bool useWaveModifier) const;
  static void ShowAimVFX(Ref<Tower> source, Ref<Character> target);
  // Lowest health first.
  static Targets SortDragonByHP(Targets targets);
  // `index` is the projectile's place in its volley.
  void SpawnProjectile(Ref<Tower> source, Ref<Character> target, int index);
  void CampaignSpawnProjectile(Ref<Tower> source, Ref<Character> target);
  // Takes the other's balancing values.
  void SetData(const ActiveAbility& other);

 private:
  void BeginCast(Ref<Tower> source, const std::string& castVfx) const;
  void StartShot(Ref<Tower> source, Ref<Character> target, int index);
  // False when it ran out of targets.
  bool FireVolley(Ref<Tower> source, const Targets& targets, int count);
  void Launch(Ref<Tower> source, Ref<Character> target, bool carriesPayload);
};

// A rank's entry in a table by active-ability rank. A saved rank outside the table takes the nearest
// entry, and an empty table gives 0.
int AtRank(const std::vector<int>& table, int aaRank);
