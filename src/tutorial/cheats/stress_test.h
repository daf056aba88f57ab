#pragma once

#include "engine/scene/component.h"

class Creep;
class PlayerManager;

// Floods both sides of a match with zombies, mana and dragons.
class StressTest : public Component {
 public:
  Creep* creep = nullptr;
  Ref<PlayerManager> player;
  Ref<PlayerManager> opponent;
  float spawnInterval = 0;

  // One of each for either side.
  void Burst();

  void OnUpdate() override;

 private:
  // Seconds until the next burst.
  float lastSpawn = 0;
};
