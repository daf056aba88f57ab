#pragma once

#include <vector>

#include "engine/scene/component.h"

// Shakes the camera that it sits on. However shakes overlap or are cut short, the camera returns to
// the one place where it rested.
class ScreenShake : public Component {
 public:
  // Shakes the main camera for so long, or until the source is gone.
  static void Start(Ref<Component> source, float duration, float magnitude);

  void OnUpdate() override;

 private:
  struct Shake {
    Ref<Component> source;
    float timeLeft = 0;
    float magnitude = 0;
  };

  std::vector<Shake> shakes;
  Vec2 rest;
};
