/*
 * Counts down between ticks and, at each one, hurts the zombies within its radius until its
 * lifetime ends; it stays idle until Init gives it a spawner.
 */
#include "abilities/passive/trap.h"

#include "abilities/targets.h"
#include "battle/zombies/enemy.h"
#include "battle/zombies/enemy_spawner.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER(Trap) { FIELDS(lifetime, radius, damageTime, destroyOnHit, SFX_Name); }

void Trap::Init(Ref<EnemySpawner> spawner, int damagePerTick, float seconds) {
  enemySpawner = spawner;
  damage = damagePerTick;
  if (seconds > 0) lifetime = seconds;
  // A full interval passes before the first tick.
  tickTime = damageTime;
  if (!SFX_Name.empty()) Sounds::PlayCached(SFX_Name);
  Destroy(object, lifetime);
}

void Trap::OnFixedUpdate() {
  if (!enemySpawner) return;
  if (tickTime > 0) {
    tickTime -= Time::Delta();
    return;
  }
  // A copy, because a death changes the list.
  for (const Ref<Enemy>& zombie : std::vector(enemySpawner->enemies)) {
    // An earlier hit in this same loop may have taken this zombie off the list, so the copy's
    // entry is checked against the live one.
    if (!Contains(enemySpawner->enemies, zombie) || Distance(zombie->Position(), Position()) > radius) continue;
    AbilityTargets::Hurt(*zombie, damage);
    hit = true;
  }
  if (hit && destroyOnHit) Destroy(object);
  tickTime = damageTime;
}
