#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Label;
class TweenAnimation;

// A floating damage number. Its animations play whenever it is taken from its pool.
class TweenManager : public Component {
 public:
  Ref<Label> damageText;
  std::vector<Ref<TweenAnimation>> animations;
  // The number is done when this one is.
  Ref<TweenAnimation> maxDurationAnim;

  void OnCreate() override;

  void SetText(std::string text, bool isCritical);
  // Plays from the start at this place.
  void FloatFrom(Vec2 position, Action onDone);
  void StopAll();
  void AddOnCompleteAction(Action action);
};
