#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/scene/routine.h"

// A requested scene load. A routine can `co_await` it.
class SceneLoad {
 public:
  SceneLoad() = default;
  explicit SceneLoad(int ticket) : ticket(ticket) {}

  bool IsDone() const;
  Wait operator co_await() const;

 private:
  int ticket = 0;
};

// Opens the scenes of content/scenes by their `name`. Loads happen at the start of the next frame,
// in the order they were asked for.
namespace Scenes {
// Replaces everything that is not kept across scenes.
SceneLoad Load(std::string name);
SceneLoad LoadAdditive(std::string name);
// The last scene loaded on its own.
const std::string& ActiveName();

// After the new scene's OnEnable calls and before its OnStart calls.
extern Callback<const std::string&> onLoaded;
extern Callback<const std::string&> onUnloaded;
}  // namespace Scenes

namespace detail {
void RunSceneLoads();
}
