/*
 * Defines whole-number grid cells in two and three dimensions, with arithmetic and bounds taken
 * axis by axis. Both convert implicitly to the engine's float forms, while the way back for
 * Vector3i goes through Nearest. The named constants feed the Go methods and the table of
 * directions.
 */
#pragma once

#include <array>
#include <string>

#include "engine/base/math.h"

// A cell of a flat grid, or a step between two.
struct Vector2i {
  static const Vector2i zero, one, up, down, left, right;

  int x = 0;
  int y = 0;

  // Each axis is chosen by itself, so the result may be neither argument: (1, 5) and (3, 2) give
  // (1, 2).
  static Vector2i Min(Vector2i a, Vector2i b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
  static Vector2i Max(Vector2i a, Vector2i b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

  constexpr Vector2i operator+(Vector2i other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2i operator-(Vector2i other) const { return {x - other.x, y - other.y}; }
  bool operator==(const Vector2i&) const = default;
  operator Vec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  int GetHashCode() const;
  // "(1, 2)"
  std::string ToString() const;
};

// The struct is incomplete within its own braces, so constants of its own type are declared there
// and defined here.
inline constexpr Vector2i Vector2i::zero{0, 0}, Vector2i::one{1, 1}, Vector2i::up{0, 1}, Vector2i::down{0, -1},
    Vector2i::left{-1, 0}, Vector2i::right{1, 0};

// A cell of a solid grid, or a step between two. North is forward, along z.
struct Vector3i {
  using Floats = std::array<float, 3>;

  static const Vector3i zero, one, forward, up, right;
  static const std::array<Vector3i, 6> directions;

  int x = 0;
  int y = 0;
  int z = 0;

  // Halves go to the even neighbour.
  static Vector3i Nearest(Floats point) { return {RoundToInt(point[0]), RoundToInt(point[1]), RoundToInt(point[2])}; }
  static Vector3i Min(Vector3i a, Vector3i b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
  static Vector3i Max(Vector3i a, Vector3i b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
  // `lower` is applied last, so it wins on an axis where the bounds cross.
  static Vector3i Clamp(Vector3i value, Vector3i lower, Vector3i upper) { return Max(lower, Min(value, upper)); }
  // In steps along the axes.
  static int Distance(Vector3i a, Vector3i b) {
    // Sums the axes rather than measuring a straight line: from (0 0 0) to (1 -2 3) is 6 steps.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
  }

  Vector3i GoUp() const { return *this + up; }
  Vector3i GoDown() const { return *this - up; }
  Vector3i GoEast() const { return *this + right; }
  Vector3i GoWest() const { return *this - right; }
  Vector3i GoNorth() const { return *this + forward; }
  Vector3i GoSouth() const { return *this - forward; }

  constexpr Vector3i operator+(Vector3i other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vector3i operator-(Vector3i other) const { return *this + -other; }
  constexpr Vector3i operator-() const { return *this * -1; }
  constexpr Vector3i operator*(int factor) const { return {x * factor, y * factor, z * factor}; }
  bool operator==(const Vector3i&) const = default;
  operator Floats() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
  int GetHashCode() const;
  // "(1 2 3)"
  std::string ToString() const;
};

inline constexpr Vector3i Vector3i::zero{0, 0, 0}, Vector3i::one{1, 1, 1}, Vector3i::forward{0, 0, 1},
    Vector3i::up{0, 1, 0}, Vector3i::right{1, 0, 0};
// Built from the constants above, so it must follow them. Opposites sit side by side, with up at
// index 2 and down at 3, so flipping the lowest bit of an index reverses the direction.
inline constexpr std::array<Vector3i, 6> Vector3i::directions{forward, -forward, up, -up, right, -right};
