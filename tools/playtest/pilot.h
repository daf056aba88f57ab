#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/engine_loop.h"
#include "engine/scene/scene_object.h"

// A command that could not be carried out, or an expectation that was not met.
struct PlayFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A folder that is removed with all it holds when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  std::filesystem::path path;
};

// Runs the game and plays it as a person does: it sees what is on screen and acts through the
// pointer and the keys. Frames are 1/60 s and run as fast as they can. Destroying it quits the game.
class Pilot {
 public:
  static constexpr float kFrame = 1 / 60.f;
  static constexpr float kPatience = 10;

  struct Options {
    // Empty for a fresh temporary one.
    std::filesystem::path data;
    uint64_t seed = 1;
    Vec2 size{540, 960};
    // A real window, in real time, with sound.
    bool window = false;
    // Where the calendar starts; the present by default.
    std::optional<DateTime> clock;
    AudioDevice::Kind audio = AudioDevice::Kind::None;
    std::vector<std::filesystem::path> extraContent;
  };

  explicit Pilot(const Options& options);

  // Opens the game's first scene, unless one has been opened already. Scripts do it by themselves.
  void Launch();
  void OpenScene(const std::string& name);
  // Carries out playtest commands, one a line. A failure names its line.
  void Run(std::string_view script);

  // These throw a PlayFailure as soon as the frame loop has caught an exception.
  void Step(int frames = 1);
  void Wait(float seconds);
  // False when the time runs out first.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatience);

  // A target is "visible text" in quotes, an object's name or the end of its path, or x,y in pixels.
  // A named one is awaited until a press would reach it.
  void Tap(std::string_view target) { TapAt(Locate(target, true)); }
  void Tap(Ref<SceneObject> object);
  void Drag(std::string_view from, std::string_view to);
  // In screen units.
  void TapAt(Vec2 point);
  void DragBetween(Vec2 from, Vec2 to);
  void Back();
  void Type(const std::string& text);
  void SetFocus(bool focused);
  void Monkey(float seconds);

  void Expect(std::string_view text, float seconds = kPatience);
  void Shot(const std::string& file);
  std::string Stats();
  static double ResidentMegabytes();

  Engine& GetEngine() { return engine; }
  // Runs after every frame.
  Callback<> onFrame;

 protected:
  bool launched = false;

 private:
  Vec2 Locate(std::string_view target, bool mustBeReachable);
  Vec2 Await(std::string_view description, const std::function<std::optional<Vec2>()>& find);

  TemporaryFolder temporary;
  Engine engine;
  bool inWindow;
  uint64_t monkeySeed;
};

// Offers a player for the `auto` command:  static const AutoPlayer kPvp("pvp", PlayPvp);
struct AutoPlayer {
  AutoPlayer(std::string name, std::function<void(Pilot&)> play);
  static void Play(const std::string& name, Pilot& pilot);
};
