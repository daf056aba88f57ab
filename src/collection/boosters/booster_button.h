#pragma once

#include "engine/scene/component.h"

// The button that fires the player's booster in a match.
class BoosterButton : public Component {
 public:
  void OnBoosterClick();
};
