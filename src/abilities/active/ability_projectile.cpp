/*
 * Flies the shots of active abilities and applies their damage. SetDamage arms a shot with caster,
 * victim and damage; from then on each update moves it along its trajectory and asks the subclass
 * whether it has arrived. Landing deals the damage, raises OnHit, shows the effects and schedules
 * the removal. A shot must be armed before its first update, since one without a target destroys
 * itself.
 */
#include "abilities/active/ability_projectile.h"

#include "abilities/fx/fx_manager.h"
#include "abilities/fx/particle_system_projectile_vfx.h"
#include "abilities/targets.h"
#include "battle/towers/tower.h"
#include "collection/unit.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER(AbilityShot, ProjectileBody) { FIELDS(targeting, destroyTime, staticMoveTime); }
REGISTER(Ability_Projectile, AbilityShot) {}
REGISTER(StormDragonAbility_Projectile, Ability_Projectile) {
  FIELDS(lightningParticleSystem, cloudDelay, cloudObject, cloudLifetime);
}
REGISTER(Campaign_Ability_Projectile, AbilityShot) {}

namespace {
using Kind = ActiveAbilityTargetingEnemies;

constexpr float kArrivalDistance = 0.02f;
}  // namespace

// The target is set before FirstAim is asked, because the overrides dereference it. Clearing hit
// and stopping a pending snap lets a shot be armed again from scratch.
void AbilityShot::Arm(Ref<Tower> caster, Ref<Character> victim, int dmg) {
  hit = false;
  source = caster;
  damage = dmg;
  target = victim;
  snapRoutine.Stop();
  if (!target) return;
  startPos = Position();
  targetPos = FirstAim();
  targetDistance = targetPos.y - startPos.y;
}

void AbilityShot::OnUpdate() {
  // Tested before hit, so a landed shot still waiting out destroyTime also goes at once when its
  // target does.
  if (!target) return Destroy(object);
  if (hit) return;
  Move();
  if (HasArrived()) Land();
}

void AbilityShot::Move() {
  if (projectileTrajectory == ProjectileTrajectory::StraightLine) {
    FlyStraight(target->Position());
  } else if (projectileTrajectory == ProjectileTrajectory::Parabola) {
    // Asked anew each frame, so an arc follows a dragon that moves, while a campaign shot gets its
    // launch aim back.
    targetPos = PresentAim();
    // An arc makes its way along y, so it cannot cross a single row.
    std::abs(targetPos.y - startPos.y) < kArrivalDistance ? FlyStraight(targetPos) : FlyParabola(startPos, targetPos);
  } else if (projectileTrajectory == ProjectileTrajectory::Snap && !snapRoutine.IsRunning()) {
    // Once a jump is over and the shot has still not arrived, another wait and jump begin.
    snapRoutine = StartRoutine(Snap());
  }
}

Routine AbilityShot::Snap() {
  co_await Seconds(staticMoveTime);
  if (target) SetPosition(target->Position());
}

void AbilityShot::Land() {
  // Set first, so that updates during destroyTime cannot land the shot twice.
  hit = true;
  DealDamage();
  OnHit();
  FxManager::Show(VFX_Name, target->object);
  if (!SFX_Name.empty()) Sounds::PlayCached(SFX_Name);
  Destroy(object, destroyTime);
}

void Ability_Projectile::SetDamage(Ref<Tower> caster, Ref<Tower> victim, int dmg, float armorPenetration) {
  SetDamage(caster, Ref<Character>(victim), dmg, armorPenetration);
}

void Ability_Projectile::SetDamage(Ref<Tower> caster, Ref<Character> victim, int dmg, float) {
  Arm(caster, victim, dmg);
}

bool Ability_Projectile::HasArrived() const {
  return projectileTrajectory == ProjectileTrajectory::DirectHit ||
         Distance(Position(), target->lastPosition) < kArrivalDistance;
}

void Ability_Projectile::DealDamage() {
  // Relies on the enum's order: Single to All is 0 to 3, which leaves out None at 4.
  if (targeting < Kind::Single || targeting > Kind::All) return;
  // A target that died during the flight takes nothing, yet an AOE shot still splashes around it.
  if (AbilityTargets::IsLiving(target)) target->ReceiveDamage(damage, effectOnHit, false);
  if (targeting == Kind::AOE) Splash();
}

void Ability_Projectile::Splash() {
  const float radius = source->unitObject->activeAbility->AOESize();
  const bool campaign = AbilityTargets::InCampaign();
  for (const Ref<Character>& other :
       campaign ? AbilityTargets::CampaignBosses() : AbilityTargets::DragonsOf(target->playerManager)) {
    if (other == target || !AbilityTargets::IsLiving(other)) continue;
    // A dragon is splashed on its pod, wherever it is being dragged.
    if (Distance(campaign ? other->Position() : other->lastPosition, Position()) >= radius) continue;
    // Neighbours take the full damage whatever their distance, but outside the campaign not the
    // hit effect.
    other->ReceiveDamage(damage, campaign ? effectOnHit : ProjectileEffectOnHit::None, false);
  }
}

void StormDragonAbility_Projectile::SetDamage(Ref<Tower> caster, Ref<Character> victim, int dmg, float) {
  Arm(caster, victim, dmg);
  lightningParticleSystem->SetParticles(*this, false);
  StartRoutine(GatherCloud());
}

Routine StormDragonAbility_Projectile::GatherCloud() {
  co_await Seconds(cloudDelay);
  // The cloud appears where the target stands after the delay, not where it stood at the shot.
  if (target) Destroy(InstantiateAt(cloudObject, target->Position()), cloudLifetime);
}

void Campaign_Ability_Projectile::SetDamage(Ref<Tower> caster, Ref<Character> victim, int dmg, float) {
  Arm(caster, victim, dmg);
}

bool Campaign_Ability_Projectile::HasArrived() const {
  return Distance(Position(), target->Position()) < kArrivalDistance;
}

void Campaign_Ability_Projectile::DealDamage() {
  if (targeting != Kind::Single && targeting != Kind::All) return;
  if (AbilityTargets::IsLiving(target)) target->ReceiveDamage(damage, effectOnHit, false);
}
