#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/assets/value.h"
#include "engine/scene/scene_object.h"

namespace detail {
// Makes a blueprint's objects and fills in their fields. The tree is in no scene yet.
SceneObject& Build(const Value& blueprint);

// Finds objects by name within a tree that is being built.
class NameIndex {
 public:
  void Add(SceneObject& object) { objects.emplace(object.name, &object); }
  // The object of that name nearest to `from`: under it, else under its parent, and so on outward.
  SceneObject& Nearest(const SceneObject& from, std::string_view name, const Value& reference) const;

 private:
  std::unordered_multimap<std::string_view, SceneObject*> objects;
};
}  // namespace detail
