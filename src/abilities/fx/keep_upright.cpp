#include "engine/engine.h"

// Keeps a picture the right way up on a projectile that turns to face its target.
class KeepUpright : public Component {
 public:
  void OnLateUpdate() override { object->SetWorldRotation(0); }
};

REGISTER(KeepUpright) {}
