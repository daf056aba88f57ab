#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

class Image;
class ProfileData;
struct Sprite;

// Dresses a match as the player's arena, or as the arena of the campaign's chapter.
class ArenaChanger : public Component {
 public:
  struct ArenaObjects {
    Ref<SceneObject> arenaBackground;
    const Sprite* bossTimerBackground = nullptr;
  };

  ProfileData* profile = nullptr;
  ArenaObjects defaultArena;
  std::vector<ArenaObjects> arenas;
  Ref<Image> bossTimerBackgroundImage;
  bool isCampaign = false;
  // Indices beyond the last arena start again from the first.
  bool loopArenas = false;
  int arenaIndex = 0;

  void ChangeArena(int index);

  void OnStart() override;
};
