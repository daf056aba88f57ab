/*
 * Declares a panel that draws one side from the objects assigned to its fields, when Init runs.
 */
#pragma once

#include "engine/scene/component.h"

class BoosterInventory;
class Image;
class ImagesContainer;
class Label;
class ProfileData;
class RuntimeMatchData;

// One side's name, face, trophies and booster before a match.
class PlayerPanelUI : public Component {
 public:
  ProfileData* profile = nullptr;
  RuntimeMatchData* runtimeMatchData = nullptr;
  ImagesContainer* avatarImages = nullptr;
  BoosterInventory* boosterInventory = nullptr;
  Ref<Label> playerName;
  Ref<Label> trophiesText;
  Ref<Image> playerAvatar;
  Ref<Image> booster;
  // When false, OnStart draws nothing and some other code has to call Init.
  bool selfInit = false;
  bool isPlayer = false;

  void Init();

  void OnStart() override;
};
