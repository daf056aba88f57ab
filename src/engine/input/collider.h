#pragma once

#include "engine/scene/component.h"

// An area of the world that can be pressed: every component on its object then hears OnPressed,
// unless interface lies over the spot.
class Collider : public Component {
 public:
  Collider() : Component(Role::Collider) {}

  // A box of this size, or with a radius a circle, around `offset`.
  Vec2 size{1, 1};
  float radius = 0;
  Vec2 offset;
  // Where colliders overlap, the highest takes the press.
  int priority = 0;

  bool Contains(Vec2 worldPoint) const;
  // Those that hold the point, the one that takes a press first.
  static std::vector<Ref<Collider>> AllAt(Vec2 worldPoint);

  void OnEnable() override;
  void OnDisable() override;
};
