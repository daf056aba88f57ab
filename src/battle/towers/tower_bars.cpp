/*
 * Lends bars from two pools, one for health and one for active abilities, and fills them by a
 * share of a maximum. OnStart must have built the pools before the first bar is asked for, and a
 * bar has to go back to the pool it came from.
 */
#include "battle/towers/tower_bars.h"

#include "engine/engine.h"

REGISTER(TowerBar) { FIELDS(healthFill, glowEffect); }
REGISTER(TowersBarsManager) {
  FIELDS(healthBarTemplate, abilityBarTemplate, parent, healthBarOffset, abilityBarOffset);
}

namespace {
constexpr int kPreloadedBars = 2;

Ref<TowerBar> Lend(TowersBarsManager::Pool& pool, Ref<SceneObject> pod, Vec2 offset) {
  const Ref<TowerBar> bar = pool.GetObject(1);
  bar->Init(pod, offset);
  return bar;
}
}  // namespace

void TowerBar::Init(Ref<SceneObject> pod, Vec2 offsetFromPod) {
  offset = offsetFromPod;
  SetPos(pod);
  // A pooled bar may still show its last tower's value.
  healthFill->SetFill(0);
}

void TowerBar::SetPos(Ref<SceneObject> pod) { SetPosition(pod->Position() + offset); }

void TowerBar::SetValue(float current, float max) {
  // A value of 30 out of 120 fills a quarter; max must not be 0.
  healthFill->SetFill(current / max);
  if (glowEffect) glowEffect->SetActive(current >= max);
}

void TowersBarsManager::OnStart() {
  healthPool = Pool(healthBarTemplate, kPreloadedBars, parent);
  activeAbilityPool = Pool(abilityBarTemplate, kPreloadedBars, parent);
}

Ref<TowerBar> TowersBarsManager::GetHealthBar(Ref<SceneObject> pod) { return Lend(healthPool, pod, healthBarOffset); }

Ref<TowerBar> TowersBarsManager::GetAbilityBar(Ref<SceneObject> pod) {
  return Lend(activeAbilityPool, pod, abilityBarOffset);
}

void TowersBarsManager::FreeBar(Pool& pool, Ref<TowerBar> bar) { pool.FreeObject(bar); }
