#pragma once

#include "engine/scene/scene_object.h"

class ScrollView;
struct Touch;

// Lets the player zoom its object, inside a scroll view, by pinching or with the wheel.
class PanZoom : public Component {
 public:
  float zoomOutMin = 1;
  float zoomOutMax = 3;
  // Scale for each screen unit of pinch.
  float zoomSpeed = 0.01f;
  Ref<ScrollView> scrollView;
  // As a share of the rectangle.
  float pivotChangeThreshold = 0.05f;

  void Zoom(float increment);
  // Moves the pivot while the content stays where it is on screen.
  void ChangePivot(Ref<SceneObject> rectangle, Vec2 newPivot) const;

  void OnUpdate() override;

 private:
  void Pinch(const Touch& first, const Touch& second);
};
