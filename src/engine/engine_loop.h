#pragma once

#include <filesystem>
#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/base/date_time.h"
#include "engine/render/display.h"

// One run of the game: starts every service, loads the data assets, steps the frames, and on
// destruction quits properly. There is one at a time.
class Engine {
 public:
  struct Settings {
    // Empty for the player's own.
    std::filesystem::path dataFolder;
    // Searched before the game's content.
    std::vector<std::filesystem::path> extraContent;
    std::optional<uint64_t> seed;
    // Set, the calendar starts here and moves only with the frames.
    std::optional<DateTime> scriptedClock;
    AudioDevice::Kind audio = AudioDevice::Kind::None;
    // A window that is not visible is only made when something is first drawn.
    Display::Settings display{.size = {540, 960}, .visible = false};
  };

  // Throws when content is broken or there is no display for a visible window.
  explicit Engine(Settings settings);
  Engine(const Engine&) = delete;
  ~Engine();
  static Engine& Get();

  // One frame of logic, `delta` real seconds long.
  void Step(float delta);
  // Returns the number of draw calls.
  int Draw();
  Bitmap Screenshot();
  Display& GetDisplay();
  // Plays in real time until something quits.
  void Run();

  void SetFocus(bool focused);
  void SetPaused(bool paused);

 private:
  void RunFixedSteps();

  Settings settings;
  std::unique_ptr<Display> display;
  double fixedTime = 0;
  bool paused = false;
};
