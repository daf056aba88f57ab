#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

// Shared, mutable data from content/data. All assets load before the first scene and outlive every
// scene, so a plain pointer is the way to keep one.
class Asset : public Tracked {
 public:
  // The last piece of the path, unless content gives another.
  std::string name;
  // What content calls it: "dragons/cinder/unit".
  std::string assetPath;

  // Every asset has its fields by now.
  virtual void OnLoad() {}
  virtual void OnUnload() {}
};

namespace Assets {
Asset* FindAny(std::string_view path);
// In the order of their paths' files, and within a file as written.
const std::vector<Asset*>& Everything();
[[noreturn]] void ThrowMissing(std::string_view path);

// Null when there is no such asset of this class.
template <class T>
T* Find(std::string_view path) {
  return dynamic_cast<T*>(FindAny(path));
}

template <class T>
T& Get(std::string_view path) {
  T* asset = Find<T>(path);
  if (!asset) ThrowMissing(path);
  return *asset;
}

template <class T>
std::vector<T*> All() {
  std::vector<T*> matches;
  for (Asset* asset : Everything()) {
    if (T* match = dynamic_cast<T*>(asset)) matches.push_back(match);
  }
  return matches;
}
}  // namespace Assets

namespace detail {
void LoadAssets();
void UnloadAssets();
}  // namespace detail
