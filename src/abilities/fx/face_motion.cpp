#include "engine/engine.h"

// Turns a picture that points right so that it points the way it is carried: an arrow in flight.
class FaceMotion : public Component {
 public:
  void OnEnable() override { lastPosition = Position(); }

  void OnLateUpdate() override {
    const Vec2 step = Position() - std::exchange(lastPosition, Position());
    if (step != Vec2{}) object->rotation = step.Angle();
  }

 private:
  Vec2 lastPosition;
};

REGISTER(FaceMotion) {}
