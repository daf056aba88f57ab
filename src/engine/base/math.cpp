/*
 * Implements the longer vector, rectangle and transform operations and the numeric helpers, giving
 * degenerate input such as a zero length or NaN a defined result.
 */
#include "engine/base/math.h"

#include <climits>

Vec2 Vec2::Normalized() const {
  const float length = Length();
  return length > 1e-5f ? *this / length : Vec2{};
}

Vec2 Vec2::Rotated(float degrees) const {
  const float sine = std::sin(degrees * kDegToRad);
  const float cosine = std::cos(degrees * kDegToRad);
  return {x * cosine - y * sine, x * sine + y * cosine};
}

Rect Rect::Intersection(const Rect& other) const {
  // Rectangles that do not overlap give a max at or below min on some axis, which IsEmpty reports.
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (determinant == 0) return {{}, {}, {}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Turn uses only the two axes, so they must be set first. This origin makes the inverse send the
  // old origin to zero.
  inverse.origin = -inverse.Turn(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Absolute values add up each side's reach: a 2 by 1 rectangle turned 90 degrees gets width 1
  // and height 2.
  return Rect::Around(*this * rect.Center(), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                              std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.f, to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  const float distance = Distance(from, to);
  // The zero test still matters when maxStep is negative, where the first test fails and the
  // division would be by zero.
  if (distance <= maxStep || distance == 0) return to;
  return from + (to - from) / distance * maxStep;
}

bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-30f}); }

int ToInt(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}
