#pragma once

#include "engine/scene/time.h"

// Counts taps that follow each other quickly, in real time.
class TapCount {
 public:
  // Returns the count with this tap.
  int Add() {
    if (Time::RealNow() - lastTapTime >= kLongestGap) count = 0;
    lastTapTime = Time::RealNow();
    return ++count;
  }
  int Value() const { return count; }
  void Restart() { count = 0; }

 private:
  static constexpr float kLongestGap = 0.5f;

  int count = 0;
  float lastTapTime = 0;
};
