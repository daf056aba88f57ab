#pragma once

#include "battle/towers/character.h"
#include "engine/assets/template.h"

class Animator;
class CampaignMatchManager;
class Image;
class Label;
class OpponentBoss;
class Projectile_Zombie;
class Tower;
class TowerBar;
class TowerPod;
class VFX;
struct StatusEffect;

// A boss standing in the row at the top of a campaign match. It attacks the dragons on a timer, and
// only their active abilities can reach it there.
class CampaignBoss : public Character {
 public:
  Ref<Image> bossIcon;
  Ref<Image> healthBarFill;
  Ref<Label> healthText;
  // Optional, and left as authored.
  Ref<TowerBar> healthBar;

  OpponentBoss* config = nullptr;
  // Of its graphics; a boss shown by its icon has none.
  Ref<Animator> animator;
  // The marker of an active ability that is being aimed.
  Ref<VFX> attachedVFX;
  // Seconds to the next use of its ability.
  float abilityTime = 0;
  std::vector<Ref<Tower>> towersAffectedByAbility;

  void Init(OpponentBoss* bossConfig);
  // Its kind's health, scaled by the node.
  float MaxHealth() const;
  // A blow of any boss, scaled by the node.
  static int ScaledDamage(int damage);
  // It dies at 0, once.
  void SetHealth(int value);
  void ReceiveDamage(int damage, ProjectileEffectOnHit effectOnHit, bool isCritical) override;
  // It has been called down to the path with the health it has now, and takes no more damage here.
  void LeaveRow() { leavingRow = true; }
  void PlayCast();
  // Throws after a delay. The node scales the damage.
  Routine SpawnProjectile(Template<Projectile_Zombie> projectile, Ref<TowerPod> target, int damage, float delay,
                          Vec2 spawnOffset, const StatusEffect* statusEffect, std::string statusEffectID,
                          bool applyStatusEffect, Action callback = {});

  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnStatusEffectTick() override;

 private:
  void ShowDamage(int damage);

  Ref<CampaignMatchManager> matchManager;
  bool dead = false;
  bool leavingRow = false;
};
