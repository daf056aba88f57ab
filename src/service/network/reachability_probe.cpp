#include "service/network/reachability_probe.h"

#include "engine/engine.h"
#include "engine/net/ping.h"

namespace Zarvix {
Routine ReachabilityProbe::Loop() {
  while (true) {
    co_await Check();
    co_await RealSeconds(static_cast<float>(checkPeriodSeconds));
  }
}

Routine ReachabilityProbe::Check() {
  constexpr int kNoContent = 204;
  if (!Network::IsConnected()) co_return SetState(State::Offline);
  if (url.empty()) co_return SetState(State::Verified);
  if (!state || state == State::Offline) SetState(State::PendingVerification);

  const float sentAt = Time::RealNow();
  const HttpCall call = Http::Send({.url = url, .timeoutSeconds = static_cast<float>(timeOutSeconds)});
  co_await call;
  if (call.Response().Failed()) co_return SetState(State::Error);
  if (call.Response().status != kNoContent) co_return SetState(State::Mismatch);

  const float latency = Time::RealNow() - sentAt;
  onLatencyChanged(latency);
  SetState(latency > latencyCapSeconds ? State::Slow : State::Verified);
}

void ReachabilityProbe::SetState(State newState) {
  if (std::exchange(state, newState) != newState) onStateChanged(newState);
}
}  // namespace Zarvix
