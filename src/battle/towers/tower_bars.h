#pragma once

#include "core/util/object_pool.h"

class Image;

// A tower's health or active-ability charge.
class TowerBar : public Component {
 public:
  Ref<Image> healthFill;
  // Shown while the bar is full.
  Ref<SceneObject> glowEffect;

  void Init(Ref<SceneObject> pod, Vec2 offsetFromPod);
  void SetPos(Ref<SceneObject> pod);
  void SetValue(float current, float max);

 private:
  Vec2 offset;
};

// Lends bars to the towers of both sides.
class TowersBarsManager : public Component {
 public:
  using Pool = ObjectPool<TowerBar>;

  Template<TowerBar> healthBarTemplate;
  Template<TowerBar> abilityBarTemplate;
  Ref<SceneObject> parent;
  Vec2 healthBarOffset;
  Vec2 abilityBarOffset;
  Pool healthPool;
  Pool activeAbilityPool;

  void OnStart() override;

  Ref<TowerBar> GetHealthBar(Ref<SceneObject> pod);
  Ref<TowerBar> GetAbilityBar(Ref<SceneObject> pod);
  void FreeBar(Pool& pool, Ref<TowerBar> bar);
};
