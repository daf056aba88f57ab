#pragma once

#include "engine/scene/scene_object.h"

class BoosterInventory;
class RuntimeMatchData;

// The menu's offer to play the tutorial's duel again.
class TrainingCampPopup : public Component {
 public:
  RuntimeMatchData* runtimeMatchData = nullptr;
  BoosterInventory* boosterInventory = nullptr;
  // Opens the popup. It is shown only to a player who has completed the tutorial.
  Ref<SceneObject> openButton;

  void ReplayFTUE();

  void OnStart() override;
};
