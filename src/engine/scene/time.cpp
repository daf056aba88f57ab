/*
 * Keeps one clock for the frame loop and gives out its readings, rounding the double times to
 * float only as they are read.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/base/process_state.h"

using detail::frameClock;

detail::FrameClock detail::frameClock;
namespace {
[[maybe_unused]] const bool kKept = ProcessState::Keep(frameClock);
}

float Time::Delta() { return frameClock.delta; }
float Time::RealDelta() { return frameClock.realDelta; }
float Time::Now() { return static_cast<float>(frameClock.now); }
float Time::RealNow() { return static_cast<float>(frameClock.realNow); }
int64_t Time::Frame() { return frameClock.frame; }
float Time::Scale() { return frameClock.scale; }
// A negative scale such as -0.5 is stored as 0.
void Time::SetScale(float scale) { frameClock.scale = std::max(scale, 0.f); }
