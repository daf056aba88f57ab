#include "engine/engine.h"
#include "engine/engine_loop.h"

int main() {
  try {
    Engine engine({.audio = AudioDevice::Kind::Speakers, .display = {.title = "Quorvale", .iconSprite = "icons/app"}});
    // Read now, so that a broken first scene ends the run instead of leaving an empty window.
    Content::SceneBlueprint("Startup");
    Scenes::Load("Startup");
    engine.Run();
    return 0;
  } catch (const std::exception& error) {
    Log::Error("Quorvale cannot start: {}", error.what());
    return 1;
  }
}
