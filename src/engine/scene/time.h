#pragma once

#include <cstdint>

// The frame loop's clocks, in seconds. Game time follows the time scale; real time does not.
namespace Time {
inline constexpr float kFixedStep = 0.02f;

// Game time since the last frame; kFixedStep inside OnFixedUpdate.
float Delta();
float RealDelta();
// Since the engine started.
float Now();
float RealNow();
int64_t Frame();
float Scale();
void SetScale(float scale);
}  // namespace Time

namespace detail {
struct FrameClock {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  int64_t frame = 0;
};
extern FrameClock frameClock;
}  // namespace detail
