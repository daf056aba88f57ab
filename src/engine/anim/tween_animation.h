#pragma once

#include <optional>

#include "engine/anim/tween.h"

// A tween authored on an object, kept so that it can be played again and again. An end that is not
// given is the value the object has when the tween is first used.
class TweenAnimation : public Component {
 public:
  // The component's own object unless set.
  Ref<SceneObject> target;
  Property property = Property::Scale;
  std::optional<PropertyValue> from;
  std::optional<PropertyValue> to;
  // The given ends are offsets from the object's own value.
  bool relative = false;
  float duration = 0.3f;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::string id;
  bool realTime = false;
  // Restarts whenever the component is enabled.
  bool autoPlay = false;
  Callback<> onComplete;
  Callback<> onStepComplete;

  Tween GetTween();
  void PlayForward() { GetTween().PlayForward(); }
  void PlayBackwards() { GetTween().PlayBackwards(); }
  void Restart() { GetTween().Restart(); }
  void Rewind() { GetTween().Rewind(); }
  void Pause() { tween.Pause(); }
  // Restarts every TweenAnimation on this object and its active children.
  void RestartAll();
  // Takes the object's present value as its own again, for an object that has been moved.
  void Forget() { tween.Kill(); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Tween tween;
};
