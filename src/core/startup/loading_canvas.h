#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

class Image;
class TweenAnimation;

// A progress bar that grows smoothly toward the value last asked for, and never shrinks by itself.
class LoadingBar : public Component {
 public:
  Ref<Image> fill;
  // Of the whole bar, each second.
  float speed = 1;

  float Percentage() const;
  void SetPercentage(float percentage);
  bool Active() const { return object->ActiveSelf(); }
  void SetActive(bool active) { object->SetActive(active); }
  void GrowTo(float amount) { targetAmount = amount; }

  void OnUpdate() override;

 private:
  std::optional<float> targetAmount;
};

// The cover that hides the screen during start-up and while one scene gives way to another.
class LoadingCanvas : public Component {
 public:
  Ref<SceneObject> fadeObj;
  Ref<SceneObject> loadObj;
  // Forward covers the screen.
  Ref<TweenAnimation> fadeTransition;
  Ref<LoadingBar> loadingBar;

  void SetProgress(float progress);
  float Percentage() const { return loadingBar->Percentage(); }

  virtual Routine FadeIn();
  virtual Routine FadeOut();
  void FadeIn(Action onCovered) { StartRoutine(Then(FadeIn(), std::move(onCovered))); }
  void FadeOut(Action onUncovered) { StartRoutine(Then(FadeOut(), std::move(onUncovered))); }

 protected:
  // False when a new fade in turned the cover back before it had gone.
  bool HasUncovered() const;

 private:
  Routine Then(Routine fade, Action action);
};

// The game's cover, whose bar comes and goes with it. It plays every tween named "LoadingScreen".
class LoadingCanvasTD : public LoadingCanvas {
 public:
  Routine FadeIn() override;
  Routine FadeOut() override;
};
