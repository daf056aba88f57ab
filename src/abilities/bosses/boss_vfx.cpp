/*
 * Plays a boss's arrival as one timed sequence. PlayAnim resets the boss spirit and starts Arrive,
 * which sends a spirit from each zombie to the boss spirit's resting place, then flies the boss
 * spirit to the target. `IsCompleted` is false from the start of PlayAnim to the end of that
 * flight.
 */
#include "abilities/bosses/boss_vfx.h"

#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "engine/engine.h"

REGISTER(BossVFX) {
  FIELDS(enemySpawner, bossSpiritObject, bossSpirit, zombieSpirit, spiritsParticles, spiritsParticlesObj,
         targetPosition, IsCompleted);
}

REGISTER(Bomber_Bomb_Display) {
  FIELDS(bomb);
  METHODS(ShowBomb);
}

namespace {
constexpr float kSpiritDelay = 1;
constexpr float kSpiritFlight = 1;
constexpr float kBossFlight = 1.5f;
}  // namespace

void BossVFX::OnCreate() { defaultPos = bossSpiritObject->Position(); }

void BossVFX::PlayAnim() {
  // An arrival that is still playing gives way to the new one.
  StopAllRoutines();
  // The tween may have left the spirit halfway, hence the reset to the resting place. The zombie
  // spirits have tweens of their own, which still finish and destroy them.
  Tweens::KillAllOn(bossSpiritObject);
  bossSpiritObject->SetPosition(defaultPos);

  enemyCount = enemySpawner->EnemyCount();
  IsCompleted = false;
  bossSpiritObject->SetActive(true);
  spiritsParticlesObj->SetActive(true);
  bossSpirit->Play("Boss_Spirit_Spawn");
  StartRoutine(Arrive());
}

Routine BossVFX::Arrive() {
  for (int i = 0; i < enemyCount; ++i) {
    const Ref<SceneObject> spirit = InstantiateAt(zombieSpirit, enemySpawner->enemies.at(i)->Position());
    Tweens::Move(spirit, defaultPos, kSpiritFlight).SetDelay(kSpiritDelay).OnComplete([spirit] { Destroy(spirit); });
  }
  spiritsParticles->Play();
  // Waits 1 + 1 = 2 seconds, until the zombie spirits have landed. The flight adds 1.5, so the
  // arrival takes 3.5 seconds in all.
  co_await Seconds(kSpiritDelay + kSpiritFlight);

  spiritsParticles->Stop();
  co_await Tweens::Move(bossSpiritObject, targetPosition->Position(), kBossFlight);
  bossSpiritObject->SetActive(false);
  bossSpiritObject->SetPosition(defaultPos);
  IsCompleted = true;
}
