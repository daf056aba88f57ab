/*
 * Holds the test program's main and the helpers that keep tests apart from each other. Two
 * listeners surround the tests: one saves and restores the process state and gives out a data
 * folder, the other turns caught exceptions into failures. InSeparateRun goes further and forks,
 * handing the result back through the exit status.
 */
#include "support/testing.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/blueprint.h"
#include "engine/assets/builder.h"
#include "engine/base/process_state.h"
#include "engine/scene/world.h"

namespace {
Pilot::Options WithTestContent(Pilot::Options options) {
  options.extraContent.insert(options.extraContent.begin(), RepositoryPath("tests/content"));
  return options;
}

void ExpectNoFaults() {
  EXPECT_EQ(Faults::Count(), 0) << "the frame loop caught an exception in " << Faults::Last();
  // Forgotten once reported, so that one fault doesn't fail the tests after it as well.
  Faults::Forget();
}

class FaultCheck : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { ExpectNoFaults(); }
};

// Each test gets a data folder of its own, and leaves the process as it found it: the bus, the
// clock, the language, the quality and every other static that outlives a run are put back.
class FreshProcess : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    restore = ProcessState::Save();
    data.emplace();
    Files::SetDataFolder(data->path);
  }
  void OnTestEnd(const testing::TestInfo&) override {
    restore();
    data.reset();
  }

  ProcessState::Restore restore;
  std::optional<TemporaryFolder> data;
};
}  // namespace

std::filesystem::path RepositoryPath(const std::string& relative) {
  // The path is tidied as text only, so it need not exist.
  return (Files::ProgramFolder() / QUORVALE_ROOT / relative).lexically_normal();
}

TestGame::TestGame(Options options) : Pilot(WithTestContent(std::move(options))) {}

Ref<SceneObject> TestGame::Spawn(const std::string& yaml) {
  launched = true;
  SceneObject& object = detail::Build(detail::ExpandObject(Yaml::Parse(yaml, "test.yaml")));
  World::Get().Enter({&object}, nullptr);
  return &object;
}

SaveFolder::SaveFolder(const std::string& name) {
  std::filesystem::copy(RepositoryPath("tests/saves/" + name), path, std::filesystem::copy_options::recursive);
}

void InSeparateRun(const std::function<void()>& body) {
  // Output still buffered at the fork would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      body();
    } catch (const std::exception& error) {
      // An exception must not leave this block, or the child would unwind into its copy of the
      // test runner.
      ADD_FAILURE() << error.what();
    }
    // The child never gets to OnTestEnd, so it has to look for faults itself.
    ExpectNoFaults();
    std::fflush(nullptr);
    // Leaves without running the exit handlers and static destructors inherited from the parent.
    // The status is 0, or 1 after a failure.
    _exit(testing::Test::HasFailure());
  }
  // Stays -1 if waitpid fails, which then counts as a failed run.
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "the separate run failed";
}

LogCapture::LogCapture() {
  Log::SetSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
}

LogCapture::~LogCapture() { Log::SetSink(nullptr); }

int LogCapture::Count(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(lines, [&](const std::string& line) { return Text::Contains(line, text); }));
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  listeners.Append(new FreshProcess);
  // Googletest calls the end events in reverse order, so this check, appended last, looks at the
  // faults before FreshProcess restores the state.
  listeners.Append(new FaultCheck);
  // Even what runs between tests must never touch the player's own files.
  const TemporaryFolder data;
  Files::SetDataFolder(data.path);
  return RUN_ALL_TESTS();
}
