#pragma once

#include "battle/projectiles/projectile_base.h"

class TowerPod;
template <class T>
class BossAbility;

// What a boss or mini-boss throws at a pod. It hurts, stuns or removes the tower there.
class Projectile_Zombie : public ProjectileBase<TowerPod> {
 public:
  // As damage: takes the tower off its pod, whatever its health.
  static constexpr int kRemovesTower = -1;

  // How long a Snap throw hangs before it strikes.
  float staticMoveTime = 0;

  Ref<Enemy> source;
  Vec2 targetPos;

  // `marker` is shown on the target until the hit.
  void Init(Ref<Enemy> thrower, Ref<TowerPod> pod, int dmg, BossAbility<Enemy>* ability, bool stuns, float stunSeconds,
            Ref<VFX> marker, Vec2 startOffset = {});
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Move();
  Routine Snap();
  void resolveBullet();
  void HideMarker();

  BossAbility<Enemy>* bossAbility = nullptr;
  bool stun = false;
  float stunDuration = 0;
  Ref<VFX> targetVFX;
  Vec2 startPos;
  RoutineHandle snapRoutine;
};
