#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

class Painter;
struct SDL_Renderer;
struct SDL_Window;

// The window: shows the scene and passes on what the player does. It can also be made unseen, for
// screenshots on a machine with no display.
class Display {
 public:
  struct Settings {
    std::string title;
    std::string iconSprite;
    // In pixels; zero fits a portrait window to the desktop.
    Vec2 size;
    bool visible = true;
  };

  // Throws when a visible window is wanted and there is no display.
  explicit Display(const Settings& settings);
  Display(const Display&) = delete;
  ~Display();

  // Feeds Input, and reports closing, focus and pause to the engine.
  void PollEvents();
  // Returns the number of draw calls.
  int Draw();
  Bitmap ReadPixels() const;
  void Present();
  void SetKeepAwake(bool awake);

 private:
  void SetIcon(const std::string& sprite);
  void Measure();

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<Painter> painter;
};
