#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

// A picture of content/art, known by its path there: "icons/coin". Its pixels are only loaded
// when it is drawn.
struct Sprite {
  // Null when there is none of that name.
  static const Sprite* Find(std::string_view name);
  static const Sprite& Get(std::string_view name);
  // Plain white, for flat areas.
  static const Sprite& Blank();

  bool IsSliced() const { return slice.Total() != Vec2{}; }

  std::string name;
  // In screen units.
  Vec2 size;
  Edges slice;
  Vec2 pivot{0.5f, 0.5f};
};
