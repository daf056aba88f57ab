#pragma once

#include "battle/projectiles/projectile_base.h"
#include "engine/assets/template.h"

class ParticleSystemProjectileVFX;
class Trap;

// A tower's ordinary shot, at a zombie or at a point of the path. The side's ProjectileManager flies
// it. Its nose points down its own y axis.
class Projectile : public ProjectileBase<Enemy> {
 public:
  // The offset that turns its nose to what it looks at.
  static constexpr float kNose = 90;

  // What a shot at the path leaves there.
  Template<Trap> pathObj;

  const Targeting* targeting = nullptr;
  float armorPenetration = 0;
  Vec2 targetPos;

  using ProjectileBase::SetDamage;
  void SetDamage(Ref<Tower> tower, const Targeting* rule, Ref<Enemy> zombie, int dmg, float penetration) override;
  void SetDamage(Ref<Tower> tower, const Targeting* rule, Vec2 point, int dmg, float penetration) override;

  // One frame of flight toward its zombie.
  void Advance();

 private:
  void Arm(Ref<Tower> tower, const Targeting* rule, Vec2 aim, int dmg, float penetration);
  void Home();
};

// A bolt that reaches all the way to its target.
class StormProjectile : public Projectile {
 public:
  Ref<ParticleSystemProjectileVFX> projectileVFX;

  using Projectile::SetDamage;
  void SetDamage(Ref<Tower> tower, const Targeting* rule, Ref<Enemy> zombie, int dmg, float penetration) override;
  void SetDamage(Ref<Tower> tower, const Targeting* rule, Vec2 point, int dmg, float penetration) override;
};
