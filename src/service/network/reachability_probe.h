#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Zarvix {
// Finds out whether the internet is really there by fetching an address that answers "204 No
// Content"; a hotel's login page answers something else. With no address it trusts the device.
class ReachabilityProbe : public Component {
 public:
  enum class State { Offline, PendingVerification, Error, Mismatch, Verified, Slow };

  std::string url;
  int timeOutSeconds = 15;
  int latencyCapSeconds = 10;
  int checkPeriodSeconds = 4;
  Callback<State> onStateChanged;
  Callback<float> onLatencyChanged;

  void OnStart() override { StartRoutine(Loop()); }

 private:
  Routine Loop();
  Routine Check();
  void SetState(State newState);

  std::optional<State> state;
};
}  // namespace Zarvix
