#pragma once

#include "engine/anim/tween.h"
#include "engine/assets/asset.h"
#include "gridmatch/forward.h"

class DifficultyManagerBase;
class WorldSpaceLayout;

// How a kitchen comes and goes with its seat's turn.
class PlayerMovement : public Asset {
 public:
  virtual Tween Show(Ref<SceneObject>) const { return {}; }
  virtual Tween Hide(Ref<SceneObject>) const { return {}; }

 protected:
  PlayerMovement() = default;
};

class PlayerSlideMovement : public PlayerMovement {
 public:
  float animationDuration = 0;
  Vec2 hidePosition;
  Vec2 showPosition;

  Tween Show(Ref<SceneObject> group) const override { return Tweens::Move(group, showPosition, animationDuration); }
  Tween Hide(Ref<SceneObject> group) const override { return Tweens::Move(group, hidePosition, animationDuration); }
};

class PlayerStaticMovement : public PlayerMovement {};

// One seat's kitchen as the scene lays it out, with no more customers than the difficulty allows.
class PlayerSceneObjects : public Component {
 public:
  RefList<Consumer> consumers;
  RefList<Assembly> assemblyPoints;
  RefList<IngredientPreparator> ingredientPreparators;
  RefList<RecipePreparator> recipePreparators;
  // The director fills in the opponent's.
  Ref<::Player> Player;
  Ref<GameplayGrid> Grid;
  Ref<WorldSpaceLayout> consumersLayout;
  DifficultyManagerBase* difficultyManager = nullptr;

  // With no movement the kitchen stays where it is.
  void Init(PlayerMovement* turnMovement);
  void Move();
  // Keeps the person at this device from throwing away what burns on these stations.
  void IgnoreTaps();
  virtual void SetPlayerObjects() {}

  void OnCreate() override { TrimConsumers(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TrimConsumers();

  PlayerMovement* movement = nullptr;
  Tween animationTween;
};
