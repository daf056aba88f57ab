/*
 * Arms a tower's shot and moves it one frame at a time. SetDamage stores a zombie or a point and
 * leaves the rest to Arm; Advance then follows the zombie by the shot's trajectory. Advance reads
 * target without a check, so the caller must first make sure that there is one.
 */
#include "battle/projectiles/projectile.h"

#include "abilities/fx/particle_system_projectile_vfx.h"
#include "abilities/passive/trap.h"
#include "battle/zombies/enemy.h"
#include "core/util/helper.h"
#include "engine/engine.h"

REGISTER(Projectile, ProjectileBody) { FIELDS(pathObj); }
REGISTER(StormProjectile, Projectile) { FIELDS(projectileVFX); }

namespace {
// A homing shot steers for this long, and then goes straight for its target.
constexpr float kSteeringSeconds = 1;

// Linear between keys and flat beyond both ends. With keys 0 to 0.2 and 1 to 1.0, time 0.5 gives
// 0.6 and time 3 gives 1.0. The keys must be in ascending order.
float Evaluate(const OrderedMap<float, float>& curve, float time) {
  if (curve.empty()) return 0;
  const auto after = std::ranges::find_if(curve, [time](const auto& key) { return key.first > time; });
  // Tested before stepping back, as the first key has none before it.
  if (after == curve.begin()) return after->second;
  const auto before = after - 1;
  if (after == curve.end()) return before->second;
  return Lerp(before->second, after->second, InverseLerp(before->first, after->first, time));
}
}  // namespace

void Projectile::Arm(Ref<Tower> tower, const Targeting* rule, Vec2 aim, int dmg, float penetration) {
  source = tower;
  targeting = rule;
  damage = dmg;
  armorPenetration = penetration;
  StartPosition = Position();
  TargetPosition = aim;
  // Signed and along y only: from y 1 to y 4 it is 3, and the other way -3.
  targetDistance = aim.y - StartPosition.y;
}

void Projectile::SetDamage(Ref<Tower> tower, const Targeting* rule, Ref<Enemy> zombie, int dmg, float penetration) {
  target = zombie;
  // Without a zombie the aim stays where it last was.
  Arm(tower, rule, zombie ? zombie->Position() : TargetPosition, dmg, penetration);
}

void Projectile::SetDamage(Ref<Tower> tower, const Targeting* rule, Vec2 point, int dmg, float penetration) {
  // A pooled shot may still hold the zombie of its last flight.
  target = nullptr;
  targetPos = point;
  Arm(tower, rule, point, dmg, penetration);
}

void Projectile::Advance() {
  TargetPosition = target->Position();
  switch (projectileTrajectory) {
    case ProjectileTrajectory::StraightLine: FlyStraight(TargetPosition); break;
    case ProjectileTrajectory::Parabola: FlyParabola(StartPosition, TargetPosition); break;
    case ProjectileTrajectory::Snap:
      // The shot waits where it is until snapTime, then jumps onto the target.
      if (timeAlive >= snapTime) SetPosition(TargetPosition);
      break;
    case ProjectileTrajectory::Homing: Home(); break;
    case ProjectileTrajectory::DirectHit: break;
  }
  timeAlive += Time::Delta();
}

void Projectile::Home() {
  const float wanted = Helper::GetRotationAngle(Position(), TargetPosition, kNose);
  // The remainder picks the shorter way round: wanted 350 at rotation 10 gives -20, not 340. A
  // curve value of 0.25 then turns it by -5 in this frame.
  const float turn = std::remainder(wanted - object->rotation, 360.f);
  object->rotation += turn * Clamp01(Evaluate(rotationSpeedOverLifetime, timeAlive));
  // It never steps past a target that is within reach, or it would circle it.
  const float step = speed * Time::Delta();
  if (timeAlive > kSteeringSeconds || Distance(Position(), TargetPosition) <= step) return FlyStraight(TargetPosition);
  // The step is negative because the nose points down the y axis; at rotation 0 the shot moves
  // straight down.
  SetPosition(Position() + Vec2{0, -step}.Rotated(object->rotation));
}

void StormProjectile::SetDamage(Ref<Tower> tower, const Targeting* rule, Ref<Enemy> zombie, int dmg,
                                float penetration) {
  Projectile::SetDamage(tower, rule, zombie, dmg, penetration);
  // The base call comes first, so the effect is handed a shot whose start and aim are already set.
  projectileVFX->SetParticles(*this, true);
}

void StormProjectile::SetDamage(Ref<Tower> tower, const Targeting* rule, Vec2 point, int dmg, float penetration) {
  Projectile::SetDamage(tower, rule, point, dmg, penetration);
  projectileVFX->SetParticles(*this, true);
}
