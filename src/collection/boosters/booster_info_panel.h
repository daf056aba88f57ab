#pragma once

#include "engine/assets/template.h"

class BoosterInventory;
class BoosterItemData;
class Image;
class Label;

// How many cells one booster takes, and for how long.
class BoosterInfo : public Component {
 public:
  Ref<Image> boosterIcon;
  Ref<Label> boosterName;
  Ref<Label> convertedCellsText;
  Ref<Label> durationText;

  void Init(const BoosterItemData& item);
};

// Sets the boosters side by side.
class BoosterInfoPanel : public Component {
 public:
  BoosterInventory* boosterInventory = nullptr;
  Template<BoosterInfo> infoTemplate;
  Ref<SceneObject> boosterInfoContainer;

  void ShowPanel() { object->SetActive(true); }
  void HidePanel() { object->SetActive(false); }

  void OnStart() override;
};
