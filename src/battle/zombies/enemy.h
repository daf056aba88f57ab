#pragma once

#include <string>
#include <vector>

#include "battle/towers/character.h"
#include "engine/assets/template.h"

class BaseMatchManager;
class Creep;
class EnemySpawner;
class Label;
class Projectile_Zombie;
class Tower;
class TowerPod;
class TweenManager;
class VFX;
template <class T>
class ObjectPool;

// A zombie, mini-boss or boss walking one side's path towards its castle. Killed, it pays that side
// mana and, unless it is a boss, comes back once on the other side's path.
class Enemy : public Character {
 public:
  // What every frame of a walk reads comes first, together, so that a crowd reads little memory.
  Creep* creepObject = nullptr;
  float speed = 0;
  // What is left of the way to the castle.
  float remainingDistance = 0;
  int waypointIndex = 0;
  float abilityTimer = 0;
  // Killed or taken off the path.
  bool IsDead = false;
  Ref<Label> healthText;

 private:
  // Shared with every zombie on the same path, so that a crowd reads one list.
  std::shared_ptr<const std::vector<Vec2>> waypoints;
  // How often it has set out.
  int walks = 0;
  bool isStunned = false;

 public:
  float healthMultiplier = 1;
  // Hearts that it costs the castle.
  int damage = 1;
  // Mana for the kill.
  int resources = 0;
  // A hit swaps the first two for the third for a moment.
  Ref<SceneObject> creepHead;
  Ref<SceneObject> creepBody;
  Ref<SceneObject> creepHitted;
  std::vector<Ref<VFX>> shockEffect;
  std::vector<Ref<VFX>> iceEffect;
  std::vector<Ref<VFX>> plagueEffect;
  std::string dieVFX;

  bool isCampaignMiniboss = false;
  Ref<EnemySpawner> enemySpawner;
  // The health it set out with.
  int fullHealth = 0;
  float stunDuration = 1;
  // It has crossed once.
  bool secondPath = false;
  bool abilityTriggered = false;
  bool isOnPlayerPath = false;
  int timesAbilityTriggered = 0;
  // These two are for the ability's own book-keeping.
  bool abilityUsed = false;
  std::vector<Ref<Tower>> towersAffectedByAbility;
  bool hasPassedGate = false;
  // Told once when it leaves its path by dying, crossing or reaching the castle.
  Callback<> OnCreepDestroyed;

  // Sets out along the path, from the spawn point when there is one.
  void Init(const std::vector<Ref<SceneObject>>& path, Ref<SceneObject> spawnPoint, Ref<EnemySpawner> spawner);

  float FullHealth() const { return static_cast<float>(fullHealth); }
  int ScaledHealth(int baseHealth) const { return ToInt(healthMultiplier * static_cast<float>(baseHealth)); }
  void SetHealth(int newHealth);
  bool IsStunned() const { return isStunned; }
  // Set `stunDuration` first.
  void SetIsStunned(bool stunned);
  float GetDistance() const;

  void ReceiveDamage(int dmg, ProjectileEffectOnHit effectOnHit, bool isCritical) override;
  // Leaves the path for good.
  void DestroyEnemy();
  void ChangePath();
  // Goes without a kill: no mana, and its ability does not hear of it.
  void Vanish();

  void TriggerAbility();
  // Throws a projectile from `creep` at a pod after a second's wind-up. The callback hears the hit.
  Routine BossAttackTrigger(Template<Projectile_Zombie> projectile, Ref<Enemy> creep, Ref<TowerPod> towerPod,
                            int hitDamage, bool stun, float stunSeconds, Action callback, Ref<VFX> targetVFX);
  void HideAllVFX();
  void SwitchCreepBody();

  void OnStatusEffectTick() override;
  void OnStatusEffectComplete(const Effect& effect) override;
  void OnCreate() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  Ref<PlayerManager> Side(bool ofPlayer) const;
  void StepAbility();
  void Movement();
  void ShowHitEffect(ProjectileEffectOnHit effectOnHit);
  void ShowHitBody(bool hit);
  void AddDamageText(int amount, bool isCritical);
  void Die();
  void LeavePoisonCloud();
  void PayForKill();
  void PayBounty();
  void AnnounceLeaving();
  void EndBossPhase();
  void HideStun();
  void ShedEffects();

  Ref<BaseMatchManager> matchManager;
  ObjectPool<TweenManager>* damageTextPool = nullptr;
  Ref<VFX> stunVFX;
};
