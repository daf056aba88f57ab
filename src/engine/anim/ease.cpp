/*
 * Maps time to progress with one formula for each curve. Both ends are settled first, so the
 * formulas see only values strictly between 0 and 1.
 */
#include "engine/anim/ease.h"

#include "engine/assets/reflect.h"

REGISTER_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack, OutBounce,
              OutElastic, Punch, Arc);

namespace {
float Bounce(float t) {
  // A parabola with its lowest point, 1 - `height`, at `middle`; the second arc dips to 0.75 at
  // 6/11.
  const auto arc = [t](float middle, float height) { return 7.5625f * (t - middle) * (t - middle) + 1 - height; };
  if (t < 4 / 11.f) return arc(0, 1);
  if (t < 8 / 11.f) return arc(6 / 11.f, 1 / 4.f);
  return t < 10 / 11.f ? arc(9 / 11.f, 1 / 16.f) : arc(21 / 22.f, 1 / 64.f);
}
}  // namespace

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  // Written as a negation so that NaN also gives 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return ease == Ease::Punch || ease == Ease::Arc ? 0 : 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    // InBack run backwards and flipped: at 0.5 InBack is about -0.088, so this gives about 1.088,
    // past the goal.
    case Ease::OutBack: return 1 - Eased(Ease::InBack, rest);
    case Ease::OutBounce: return Bounce(t);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    case Ease::Punch: return std::sin(4 * kPi * t) * rest * rest * 1.3f;
    // Peaks at 1 when t is 0.5.
    case Ease::Arc: return 4 * t * rest;
  }
  return t;
}
