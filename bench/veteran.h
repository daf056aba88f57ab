#pragma once

#include "engine/engine.h"
#include "playtest/pilot.h"

// A copy of a well-advanced save, to be played with the log silenced.
class VeteranSave : public TemporaryFolder {
 public:
  VeteranSave() {
    std::filesystem::copy(Files::ProgramFolder() / QUORVALE_ROOT / "tests/saves/veteran", path);
    Log::SetSink([](Log::Level, std::string_view) {});
  }
};
