#include "engine/engine.h"

// Keeps a side's bar, which lies in the world, on the top or bottom edge of a screen of any height.
class ScreenEdge : public Component {
 public:
  bool top = false;

  void OnLateUpdate() override {
    const Vec2 edge = Camera::ScreenToWorld({0, top ? Screen::Size().y : 0});
    SetPosition({Position().x, edge.y});
  }
};

REGISTER(ScreenEdge) { FIELDS(top); }
