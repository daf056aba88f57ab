#pragma once

#include <string>

#include "engine/scene/scene_object.h"

class AppRoot;
class Image;
class ImagesContainer;
class Label;
class LocalisedTextBase;
class RuntimeMatchData;

// The way from a finished match back to the menu.
class MatchUI : public Component {
 public:
  RuntimeMatchData* runtimeMatchData = nullptr;
  Ref<LocalisedTextBase> winTextLocalised;
  Ref<SceneObject> winPanel;
  std::string localisedID;
  Ref<AppRoot> gameManager;

  // The gains of the match are credited once the menu is back.
  void BackToMainMenu(bool showRewards);

  void OnCreate() override;
  void OnStart() override;
};

namespace Zv::TowerDefence {
// The two names and portraits at the top of a match.
class UIProfilesMatch : public Component {
 public:
  ImagesContainer* avatarContainer = nullptr;
  RuntimeMatchData* data = nullptr;
  Ref<Image> playerAvatar;
  Ref<Image> opponentAvatar;
  Ref<Label> playerName;
  Ref<Label> opponentName;

  void UpdateInfo();

  void OnStart() override { UpdateInfo(); }
};
}  // namespace Zv::TowerDefence

// Pulls the camera back on a screen narrower than the one the board was laid out for.
class CameraSizeChange : public Component {
 public:
  int height = 16;
  int width = 9;
  float aspect = 0;

  void OnStart() override;
};
