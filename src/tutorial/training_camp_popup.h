#pragma once

#include "engine/scene/component.h"

class BoosterInventory;
class RuntimeMatchData;

// The menu's offer to play the tutorial's duel again.
class TrainingCampPopup : public Component {
 public:
  RuntimeMatchData* runtimeMatchData = nullptr;
  BoosterInventory* boosterInventory = nullptr;

  void ReplayFTUE();
};
