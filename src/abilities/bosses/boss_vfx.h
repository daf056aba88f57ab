#pragma once

#include "engine/assets/template.h"

class Animator;
class EnemySpawner;
class ParticleSystem;

// A boss's arrival on one side: its spirit rises, draws in the spirits of the zombies on the path
// and flies to the gate. The spawner holds the boss back until that is over.
class BossVFX : public Component {
 public:
  Ref<EnemySpawner> enemySpawner;
  Ref<SceneObject> bossSpiritObject;
  Ref<Animator> bossSpirit;
  Template<> zombieSpirit;
  Ref<ParticleSystem> spiritsParticles;
  Ref<SceneObject> spiritsParticlesObj;
  Ref<SceneObject> targetPosition;
  bool IsCompleted = true;
  // Never invoked: the spawner watches `IsCompleted`.
  Callback<> OnComplete;

  // Call it while the zombies are still on the spawner's list.
  void PlayAnim();

  void OnCreate() override;

 private:
  Routine Arrive();

  Vec2 defaultPos;
  // The zombies that the present arrival draws in.
  int enemyCount = 0;
};

// The bomb in the bomber's hands, which is gone while it is in the air.
class Bomber_Bomb_Display : public Component {
 public:
  Ref<SceneObject> bomb;

  void ShowBomb(bool show) { bomb->SetActive(show); }
};
