#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

class EnemySpawner;

// Keeps the health numbers over a crowd of zombies readable. Where two numbers would overlap, the
// zombie that matters more keeps its number: a boss or mini-boss before any other, then the one nearer
// its castle. The other's fades out until the crowd thins, and fades back in when there is room.
class HealthNumbers : public Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  std::vector<Ref<EnemySpawner>> paths;
};
