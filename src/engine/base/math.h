#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// A point, direction or size. Y points up, in the world and on screen alike.
struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::sqrt(x * x + y * y); }
  // The direction alone; zero when there is none to speak of.
  Vec2 Normalized() const;
  Vec2 Rotated(float degrees) const;
  // Degrees anticlockwise from the x axis.
  float Angle() const { return std::atan2(y, x) * kRadToDeg; }

  // Axis 0 is x, axis 1 is y.
  float& operator[](int axis) { return axis == 0 ? x : y; }
  float operator[](int axis) const { return axis == 0 ? x : y; }
  bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
constexpr Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
constexpr Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }
constexpr Vec2& operator*=(Vec2& a, float k) { return a = a * k; }

// An upright rectangle, from its bottom-left corner to its top-right one.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // The point at a fraction of the width and height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Rect Intersection(const Rect& other) const;
};

// Distances inward from the four sides of a rectangle.
struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
};

// Components run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(unsigned rgb) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, 1};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Scale, rotation and translation: the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    return {Vec2{scale.x, 0}.Rotated(degrees), Vec2{0, scale.y}.Rotated(degrees), position};
  }
  Vec2 Turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator*(Vec2 p) const { return Turn(p) + origin; }
  Affine operator*(const Affine& o) const { return {Turn(o.xAxis), Turn(o.yAxis), *this * o.origin}; }
  // A transform that flattens everything has no inverse; the result then maps all to zero.
  Affine Inverse() const;
  Vec2 Scale() const { return {xAxis.Length(), yAxis.Length()}; }
  // The upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const;
};

// Unlike std::clamp, this allows `high` below `low`, and takes NaN to `low`.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return !(value >= low) ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
// Steps toward the target without passing it.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
bool Approximately(float a, float b);

// Truncates toward zero. Unlike a cast it is defined everywhere: it saturates, and NaN gives 0.
int ToInt(double value);
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
// Halves go to the even neighbour.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

// A container's size as the `int` that game rules count in.
template <class Container>
int Count(const Container& container) {
  return static_cast<int>(container.size());
}
