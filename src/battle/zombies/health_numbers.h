#pragma once

#include <limits>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"

class EnemySpawner;
class Label;

// Keeps the health numbers over a crowd of zombies readable. Where two numbers would overlap, the
// zombie that matters more keeps its number: a boss or mini-boss before any other, then the one nearer
// its castle. The other's fades out until the crowd thins, and fades back in when there is room.
class HealthNumbers : public Component {
 public:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void Rearrange();

  // Each number on the paths when last worked out, whether it has room, and whether it has finished
  // fading to where that takes it. Nothing else fades a health number, so a finished one is left be.
  struct Verdict {
    Ref<Label> label;
    bool room = false;
    bool faded = false;
  };

  std::vector<Ref<EnemySpawner>> paths;
  std::vector<Verdict> verdicts;
  std::vector<Rect> shown;
  // Starts due, so the first frame sorts the numbers out.
  float sinceRearranged = std::numeric_limits<float>::max();
};
