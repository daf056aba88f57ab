#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/scene_object.h"

class Image;

// Darkens the screen, but for a framed opening over each of its masks that is active. A mask is any
// object with a size, in the world or on a canvas. The dark takes taps; the openings do not.
class Spotlight : public Component {
 public:
  std::vector<Ref<SceneObject>> masks;
  // Widens each opening on every side, in screen units.
  Vec2 margin;
  // A piece of the dark, and the rim of an opening.
  Template<Image> shade;
  Template<Image> frame;

  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override;

 private:
  void Cover(const std::vector<Rect>& places, std::vector<Ref<SceneObject>>& pieces, Template<Image> kind);

  std::vector<Ref<SceneObject>> shades;
  std::vector<Ref<SceneObject>> frames;
};
