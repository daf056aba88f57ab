/*
 * Looks up scenes and their interface scenes in the list set up in content.
 */
#include "core/startup/scenes_link.h"

#include "engine/engine.h"

REGISTER_ENUM(SceneType, MainMenu, Match, StressTest, Campaign);
REGISTER(SceneReference) { FIELDS(m_ScenePath); }
REGISTER(ScenesLink::Scene) { FIELDS(sceneType, scene, uiScenes); }
REGISTER(ScenesLink) { FIELDS(scenes); }

std::string SceneReference::SceneName() const { return std::filesystem::path(m_ScenePath).stem(); }

// The first entry of the type wins. The pointer leads into the list, so it holds only while the
// list is unchanged.
const SceneReference* ScenesLink::GetScene(SceneType type) const {
  const auto entry = std::ranges::find(scenes, type, &Scene::sceneType);
  return entry == scenes.end() ? nullptr : &entry->scene;
}

std::vector<SceneReference> ScenesLink::GetUIScenes(const SceneReference* scene) const {
  for (const Scene& entry : scenes) {
    // Compares addresses, so a copied reference finds nothing.
    if (&entry.scene == scene) return entry.uiScenes;
  }
  return {};
}
