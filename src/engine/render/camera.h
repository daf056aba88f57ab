#pragma once

#include "engine/scene/component.h"

// Looks at the world from its object's position. A scene without one is seen from the origin.
class Camera : public Component {
 public:
  // Half the height of the view, in world units.
  float orthographicSize = 7.2f;
  // The view grows taller rather than show less than this to either side.
  float minHalfWidth = 0;
  Color background = Color::Hex(0x2a1b3d);

  // The camera enabled last.
  static Ref<Camera> Main();
  static Affine WorldToScreen();
  static Vec2 WorldToScreen(Vec2 world) { return WorldToScreen() * world; }
  static Vec2 ScreenToWorld(Vec2 screen) { return WorldToScreen().Inverse() * screen; }
  // Where any object appears, be it in the world or on a screen canvas.
  static Vec2 ScreenPosition(const SceneObject& object);
  static Rect ScreenRect(const SceneObject& object);

  void OnEnable() override;
  void OnDisable() override;
};
