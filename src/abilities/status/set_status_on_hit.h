#pragma once

#include "engine/assets/template.h"

class Animator;
class Projectile;
class Tower;

// Gives a dragon its second look, shot and attack animation while it keeps hitting one zombie.
class SetStatusOnHit : public Component {
 public:
  Ref<Tower> tower;
  int numberOfHits = 5;
  // Red is the look of the streak, blue the usual one.
  Ref<SceneObject> redDrgaon;
  Ref<SceneObject> blueDragon;
  Template<Projectile> redProjectile;
  Template<Projectile> blueProjectile;
  Ref<Animator> attackAnimRed;
  Ref<Animator> attackAnimBlue;
  bool isRed = false;

  void OnStart() override;
  void OnFixedUpdate() override;
};
