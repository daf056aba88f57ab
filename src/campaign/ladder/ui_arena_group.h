#pragma once

#include "engine/scene/scene_object.h"

class LayoutGroup;
class SizeFitter;

// A stretch of the ladder: one arena and the milestones that lead up to it.
class UIArenaGroup : public Component {
 public:
  Ref<LayoutGroup> layoutGroup;
  Ref<SizeFitter> contentSizeFitter;

  float GetYSize() const { return object->Size().y; }
  void Show(bool show) { object->SetActive(show); }
  // Lays the items out once and for all.
  Routine UpdateLayout();
};
