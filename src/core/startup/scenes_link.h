#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

enum class SceneType { MainMenu = 0, Match = 1, StressTest = 2, Campaign = 3 };

struct SceneReference {
  std::string m_ScenePath;

  // The path's last piece, without its extension.
  std::string SceneName() const;
};

// Tells the root which scene plays each part in the game, and which others open on top of it.
class ScenesLink : public Asset {
 public:
  struct Scene {
    SceneType sceneType = SceneType::MainMenu;
    SceneReference scene;
    std::vector<SceneReference> uiScenes;
  };

  std::vector<Scene> scenes;

  // Null when no entry is of this kind.
  const SceneReference* GetScene(SceneType type) const;
  // Only for a reference that GetScene gave: two entries may open one scene with different interfaces.
  std::vector<SceneReference> GetUIScenes(const SceneReference* scene) const;
};
