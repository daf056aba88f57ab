#pragma once

#include <vector>

#include "engine/base/callback.h"

// Holds back, in memory and in order, whatever would leave the device before the player has
// accepted the privacy policy.
class ConsentQueue {
 public:
  // At once if consent has been given, though after all that was held.
  void Run(Action action);
  // Runs what was held, if it may by now.
  void Release();

 private:
  std::vector<Action> held;
};
