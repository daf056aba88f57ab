/*
 * Holds the state and the flight steps that projectiles share. Since they are reused, OnDisable
 * clears what must not carry over to the next shot.
 */
#include "battle/projectiles/projectile_base.h"

#include "core/util/helper.h"
#include "engine/engine.h"

REGISTER_ENUM(ProjectileTrajectory, StraightLine, Parabola, Snap, Homing, DirectHit);
REGISTER(ProjectileBody) {
  FIELDS(ID, speed, projectileTrajectory, snapTime, arcHeight, rotationSpeed, rotationSpeedOverLifetime, VFX_Name,
         SFX_Name, effectOnHit);
}

void ProjectileBody::OnDisable() {
  OnHit.Clear();
  statusEffect = nullptr;
  // The old statusEffectID stays behind, so this flag and the pointer tell whether there is an
  // effect.
  applyStatusEffectOnHit = false;
  timeAlive = 0;
}

void ProjectileBody::SetStatusEffect(const StatusEffect* se, std::string id) {
  if (!se) return;
  statusEffectID = std::move(id);
  statusEffect = se;
  applyStatusEffectOnHit = true;
}

// The step scales with frame time: speed 10 over 0.02 seconds covers 0.2.
void ProjectileBody::FlyStraight(Vec2 to) { SetPosition(MoveTowards(Position(), to, speed * Time::Delta())); }

void ProjectileBody::FlyParabola(Vec2 from, Vec2 to) {
  SetPosition(Helper::ParabolaMovement(from, Position(), to, arcHeight, speed));
}
