/*
 * Carries one throw from a boss to a tower's pod and settles what it does there. Init must come
 * first, since it supplies the pod, the damage and the starting point. Each update then re-reads
 * the pod's position, moves by the chosen trajectory and, once within reach, plays the effects,
 * resolves the hit and destroys the object. OnDisable does the closing work for throws that land
 * and for those cut short.
 */
#include "battle/projectiles/projectile_zombie.h"

#include "abilities/bosses/boss_ability.h"
#include "abilities/fx/fx_manager.h"
#include "abilities/fx/vfx.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "battle/zombies/enemy.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER(Projectile_Zombie, ProjectileBody) { FIELDS(staticMoveTime); }

namespace {
constexpr float kPodReach = 0.2f;
}

void Projectile_Zombie::Init(Ref<Enemy> thrower, Ref<TowerPod> pod, int dmg, BossAbility<Enemy>* ability, bool stuns,
                             float stunSeconds, Ref<VFX> marker, Vec2 startOffset) {
  source = thrower;
  target = pod;
  damage = dmg;
  bossAbility = ability;
  stun = stuns;
  stunDuration = stunSeconds;
  targetVFX = marker;
  startPos = Position() + startOffset;
  SetPosition(startPos);
}

void Projectile_Zombie::OnUpdate() {
  // Tested on every update, because resolveBullet uses the pod's tower without a check of its own.
  if (!target || !target->occupied) return Destroy(object);
  targetPos = target->Position();
  Move();
  if (Distance(Position(), targetPos) > kPodReach) return;

  FxManager::Show(VFX_Name, target->object);
  if (!SFX_Name.empty()) Sounds::PlayCached(SFX_Name);
  resolveBullet();
  Destroy(object);
}

void Projectile_Zombie::Move() {
  if (projectileTrajectory == ProjectileTrajectory::StraightLine) FlyStraight(targetPos);
  if (projectileTrajectory == ProjectileTrajectory::Parabola) FlyParabola(startPos, targetPos);
  // One wait at a time: without this test each update would start another Snap before the first
  // had moved the throw.
  if (projectileTrajectory == ProjectileTrajectory::Snap && !snapRoutine.IsRunning())
    snapRoutine = StartRoutine(Snap());
}

Routine Projectile_Zombie::Snap() {
  co_await Seconds(staticMoveTime);
  SetPosition(targetPos);
}

void Projectile_Zombie::resolveBullet() {
  HideMarker();
  // The marker value is -1, so it must be caught before ReceiveDamage would get it as an amount.
  // Stun and status effects are skipped too.
  if (damage == kRemovesTower) return target->RemoveTower();
  target->tower->ReceiveDamage(damage, ProjectileEffectOnHit::None, false);
  // The damage may have emptied the pod, and everything below needs a tower on it.
  if (!target->occupied) return;

  Tower& tower = *target->tower;
  if (stun) {
    tower.stunDuration = stunDuration;
    tower.SetIsStunned(true);
  }
  const auto afflict = [&tower](const std::string& id, const StatusEffect& effect, Ref<SceneObject> where) {
    if (!tower.StatusEffectsManager().AddStatusEffect(id, effect, effect.amount, effect.vfx, where)) return;
    // The dragon may be swapped to another pod while it lasts.
    if (const Ref<VFX> look = tower.StatusEffectsManager().Find(id)->vfx) look->Follow(tower.object);
  };
  if (applyStatusEffectOnHit) afflict(statusEffectID, *statusEffect, target->object);
  // The boss's own effect needs the thrower alive at impact, while the throw's effect above lands
  // regardless.
  if (bossAbility && bossAbility->projectileAppliesSE && source && !source->IsDead)
    afflict(bossAbility->id, bossAbility->statusEffect, tower.object);
}

void Projectile_Zombie::HideMarker() {
  // Clearing the field as it is read makes a second call harmless, as when OnDisable follows a
  // hit.
  if (const Ref<VFX> marker = std::exchange(targetVFX, nullptr)) marker->HideFX();
}

// Also when the pod was emptied before the throw got there.
void Projectile_Zombie::OnDisable() {
  HideMarker();
  if (target) OnHit();
  ProjectileBase::OnDisable();
}
