#pragma once

#include "engine/scene/scene_object.h"

// Shows one page of the collection at a time: the dragons or the boosters.
class InventoryTabs : public Component {
 public:
  std::vector<Ref<SceneObject>> tabs;

  void ShowTab(int index);

  void OnEnable() override { ShowTab(0); }
};
