#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "playtest/pilot.h"
#include "playtest/sight.h"

// Each test finds the process as a new one has it, whether ctest gives it a process of its own or
// the binary runs whole: it gets a data folder of its own, and whatever it changed of the statics
// that outlive a run is put back after it (engine/base/process_state.h). A test fails if the frame
// loop caught an exception.

// A path in the repository.
std::filesystem::path RepositoryPath(const std::string& relative);

// The game, with the scenes, templates and assets of tests/content added. No scene is open yet.
class TestGame : public Pilot {
 public:
  explicit TestGame(Options options = {});

  // Puts an object, written as in a template, into the scene. Scripts then no longer launch the game.
  Ref<SceneObject> Spawn(const std::string& yaml);
};

// A data folder that outlasts runs of the game, empty or copied from tests/saves/<name>.
class SaveFolder : public TemporaryFolder {
 public:
  SaveFolder() = default;
  explicit SaveFolder(const std::string& name);
};

// Runs `body` in a process of its own, for tests that quit the game and start it again. Call it
// only while no game is running in this process. Failures inside fail the test.
void InSeparateRun(const std::function<void()>& body);

// Collects the log while it exists.
class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  ~LogCapture();

  // How many lines contain the text.
  int Count(std::string_view text) const;
  bool Has(std::string_view text) const { return Count(text) > 0; }

  std::vector<std::string> lines;
};
