#pragma once

#include <string>

#include "engine/scene/component.h"

class Campaign_Node;

// A menu button that stays locked until a node of the campaign is completed.
class LockedButton : public Component {
 public:
  enum class UnlockEvent { None = 0, PVP_UNLOCK = 1 };

  std::string toastMessage;
  Campaign_Node* node = nullptr;
  Ref<SceneObject> unlockedObjects;
  Ref<SceneObject> lockedObjects;
  Ref<SceneObject> lockedButton;
  UnlockEvent unlockEvent = UnlockEvent::None;

  // Tells the player why it does not open.
  void Locked();

  void OnStart() override;
};
