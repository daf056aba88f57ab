#pragma once

#include "abilities/active/active_ability.h"
#include "battle/projectiles/projectile_base.h"

class ParticleSystemProjectileVFX;

// The flight and landing that all projectiles of active abilities share. Each is made for one shot,
// lands even if its dragon has gone since, and vanishes with its target. Its nose points along x.
class AbilityShot : public ProjectileBase<Character> {
 public:
  // Decides whom it damages on arrival.
  ActiveAbilityTargetingEnemies targeting = ActiveAbilityTargetingEnemies::Single;
  // From the hit to its removal.
  float destroyTime = 0;
  // The wait before a Snap projectile jumps.
  float staticMoveTime = 0;

  void OnUpdate() override;

 protected:
  void Arm(Ref<Tower> caster, Ref<Character> victim, int dmg);
  // Where an arc is aimed, at launch and from then on.
  virtual Vec2 FirstAim() const = 0;
  virtual Vec2 PresentAim() const = 0;
  virtual bool HasArrived() const = 0;
  virtual void DealDamage() = 0;

  Vec2 targetPos;

 private:
  void Move();
  Routine Snap();
  void Land();

  Vec2 startPos;
  bool hit = false;
  RoutineHandle snapRoutine;
};

// What an active ability shoots at a dragon or a campaign boss. It lands where the target belongs, so
// a dragon in the player's hand is hit once it is put down.
class Ability_Projectile : public AbilityShot {
 public:
  using AbilityShot::SetDamage;
  // The damage has been through armour already.
  void SetDamage(Ref<Tower> caster, Ref<Tower> victim, int dmg, float armorPenetration) override;
  void SetDamage(Ref<Tower> caster, Ref<Character> victim, int dmg, float armorPenetration) override;

 protected:
  Vec2 FirstAim() const override { return target->lastPosition; }
  Vec2 PresentAim() const override { return target->Position(); }
  bool HasArrived() const override;
  void DealDamage() override;

 private:
  void Splash();
};

// A bolt that reaches all the way to its target, over which a cloud then gathers.
class StormDragonAbility_Projectile : public Ability_Projectile {
 public:
  Ref<ParticleSystemProjectileVFX> lightningParticleSystem;
  float cloudDelay = 0;
  Template<> cloudObject;
  float cloudLifetime = 0;

  using Ability_Projectile::SetDamage;
  void SetDamage(Ref<Tower> caster, Ref<Character> victim, int dmg, float armorPenetration) override;

 private:
  Routine GatherCloud();
};

// A plainer shot for the campaign: it must reach the target itself, and it never splashes.
class Campaign_Ability_Projectile : public AbilityShot {
 public:
  using AbilityShot::SetDamage;
  void SetDamage(Ref<Tower> caster, Ref<Character> victim, int dmg, float armorPenetration) override;

 protected:
  Vec2 FirstAim() const override { return target->Position(); }
  Vec2 PresentAim() const override { return targetPos; }
  bool HasArrived() const override;
  void DealDamage() override;
};
