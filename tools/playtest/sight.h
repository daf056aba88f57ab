#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"

// What a person looking at the screen could tell.
namespace Sight {
// Some visible label contains the text.
bool Shows(std::string_view text);
// The object, or something under it, is drawn on the screen.
bool IsVisible(Ref<SceneObject> object);
// The objects that a target names, the likeliest first.
std::vector<Ref<SceneObject>> Find(std::string_view target);
// A screen point at which a press reaches the object; nothing while it is hidden or covered.
std::optional<Vec2> PressPoint(Ref<SceneObject> object);
// The controls that a press would reach now.
std::vector<Ref<SceneObject>> ReachableControls();
// The visible objects with their texts and rectangles in pixels, one a line.
std::string Tree();
}  // namespace Sight
