#pragma once

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
  // These two end where they began: a swing that dies away, and a single hop.
  Punch,
  Arc,
};

// How far along a motion is at time `t`, which is clamped to 0..1.
float Eased(Ease ease, float t);
