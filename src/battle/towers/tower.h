#pragma once

#include <string>
#include <vector>

#include "battle/towers/character.h"
#include "engine/assets/template.h"
#include "engine/base/containers.h"

class Animator;
class Card;
class Enemy;
class Projectile;
class SortingGroup;
class SpriteRenderer;
class TowerBar;
class TowerPod;
class TweenAnimation;
class Unit;
class UnitItemData;
struct Targeting;
struct UpgradeAttribute;
enum class AttributeType;
enum class SpecialEffectTrigger;
enum class TriggeringCriteria;

// A dragon standing on a pod. It shoots the zombies on its side's path, fires its passive ability on
// the events of the match and, on an attack pod, charges its active ability.
// A field that has a Set operation is read directly but changed only through that operation.
class Tower : public Character {
 public:
  // The interval and damage that were last worked out.
  struct CurrentStats {
    float fireRate = 0;
    float damage = 0;
    float defense = 0;
  };
  // Towers of one dragon on touching pods. All of them share the one list.
  using Group = std::shared_ptr<std::vector<Ref<Tower>>>;

  Unit* unitObject = nullptr;
  // The attack animation calls Shoot.
  bool useAnimationTrigger = false;
  Ref<SpriteRenderer> innerShape;
  Ref<SpriteRenderer> borderShape;
  Ref<SortingGroup> sortingGroup;
  Ref<SceneObject> towerRotationPoint;
  // The figure, which flies in from the cell that summoned it.
  Ref<SceneObject> ovalUnit;
  Ref<SceneObject> shootingPoint;
  Ref<TweenAnimation> mergeAnim;
  Ref<SceneObject> manaIcon;
  Ref<Animator> attackAnim;
  Ref<Animator> activeAbilityAnim;
  Ref<Animator> animLevelUp;
  // One for each merge level; those up to the tower's own are shown.
  std::vector<Ref<SceneObject>> mergeStars;
  Ref<VFX> ice;
  float neighbourDistance = 1.2f;
  bool neighboutIncludeSelf = false;

  UnitItemData* unitData = nullptr;
  std::shared_ptr<Card> cardData;
  Template<Projectile> projectileTemplate;
  // Summoned from a taken cell, with a card of the other side's deck.
  bool isOpponentUnit = false;
  int mergeLevel = 0;
  // The mana-upgrade level of its dragon.
  int towerLevel = 0;
  int cardLevel = 0;
  int maxHealth = 0;
  int defaultSortingGroup = 0;
  CurrentStats currentStats;
  Ref<TowerPod> currentPod;
  // Where it was last seated.
  Vec2 oldTowerPosition;
  std::vector<Ref<TowerPod>> neighbourPods;
  Group connections;
  Ref<Enemy> currentTarget;
  int hitsInRow = 0;
  int creepsKilled = 0;

  bool isStunned = false;
  float stunDuration = 0;
  bool isPoisoned = false;
  float poisonTime = 0;
  // Until the next timed trigger.
  float abilityTimer = 0;
  // While above 0 the tower sleeps: it neither shoots nor fires abilities.
  float cooldownTimer = 0;
  bool canChargeActiveAbility = false;
  float activeAbilityCharge = 0;
  bool activeAbilityCharged = false;

  Ref<VFX> attachedVFX;
  Ref<TowerBar> healthBar;
  Ref<TowerBar> abilityBar;
  Callback<Ref<Tower>> OnReceiveDamage;
  Callback<Ref<Tower>> OnPodChanged;

  // After the side has given it its type, card and levels.
  void Init(Ref<PlayerManager> side);
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // A stat grown to a card level by the dragon type's row for it, if there is one.
  float GetAttribute(float stat, AttributeType type, int level) const;
  int MaxMergeLevel() const;
  void SetMergeLevel(int level);
  void UpdateMergeLevel();
  void SetIsOpponentUnit(bool value);
  void SetHealth(int value) { health = std::min(value, maxHealth); }
  void ReceiveDamage(int damage, ProjectileEffectOnHit effectOnHit, bool critical) override;

  void SetCurrentPod(Ref<TowerPod> pod);
  // The tower has been moved onto its pod.
  void ChangeTowerPos();
  void GetNeightbour(float distance, bool includeSelf);
  // It stands where its active ability can charge.
  bool IsOnAttackPod() const;
  // A dragged tower goes on shooting from its pod.
  void OnDragStarted();
  void OnDragEnded();

  void ShowVFX();
  void StartPuff();
  void PlayAnimation(const std::string& trigger);
  void ToggleBar(Ref<TowerBar> bar, bool shown);

  Ref<Enemy> FindTarget();
  void SetCurrentTarget(Ref<Enemy> target);
  void Shoot();
  void ShootOnPath();
  // A random point of the side's path.
  Vec2 PathTarget() const;

  void TriggerAbility(SpecialEffectTrigger trigger);
  void TimelyAbilityTrigger();
  void SetIsStunned(bool stunned);
  // The poison kills when its time runs out; 0 cures it.
  void SetPoisonTime(float seconds);
  void TickPoison();
  void OnStatusEffectTick() override;

  // An amount of 0 stands for the ability's own `chargeAmount`.
  void ChargeActiveAbility(TriggeringCriteria criteria, float amount);
  void SetActiveAbilityCharge(float charge);
  void SetActiveAbilityCharged(bool charged);
  // Without a target the ability picks its own.
  void TriggerActiveAbility(Ref<Character> target, bool shootProjectile);
  Routine ShootActiveAbility(Ref<Tower> t, Ref<Character> target, float time, int index, std::string sfxName);

 private:
  void Die();
  void ShowDamageNumber(int damage);
  void ShowMergeStars();
  void FreeAbilityBar();
  void RemoveNeighbourBuffs();

  void UpdateAttack();
  float AttackInterval();
  int BaseDamage() const;
  int AimedDamage();
  int GroupSize() const { return connections ? Count(*connections) : 0; }
  int WithConnectionBonus(int damage) const;
  Ref<Projectile> LoadProjectile();
  bool Retarget();

  static void Dismiss(Ref<VFX>& effect);
  Ref<VFX> Wear(const char* effectName, Vec2 offset = {});
  void UpdateStun();
  void UpdateBossWave();
  float AbilityPeriod() const;
  void StartCooldown();
  float ActiveAbilityTriggerValue() const;

  const Targeting* targeting = nullptr;
  const OrderedMap<AttributeType, UpgradeAttribute>* attributes = nullptr;
  Ref<Enemy> lastTarget;
  // Shots left before a focus-fire tower looks for another target.
  int amountOfShots = 0;
  float lastShotTime = 0;
  float attackAnimationLength = 0;
  bool mergeTriggerDue = false;
  Ref<SceneObject> shootingPointParent;
  Ref<VFX> stunVFX;
  Ref<VFX> poisonVFX;
  Ref<VFX> cooldownVFX;
};
