/*
 * Runs the game in a child process, so that a crash or a hang costs one run and not the whole
 * program. The child turns the seed into options, plays, prints what went wrong and reports by its
 * exit code; the parent waits and reduces that to a bool. Changes that the callback makes to
 * captured variables stay in the child.
 */
#include "soak/run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <deque>

#include "engine/engine.h"
#include "playtest/sight.h"

namespace {
constexpr size_t kLogLinesKept = 12;
constexpr Vec2 kWindows[] = {{540, 960}, {540, 1260}, {768, 1024}, {1280, 720}, {540, 960}};
// A run that takes this long by the wall clock hangs inside a frame.
constexpr unsigned kLongestRunSeconds = 1800;

Pilot::Options OptionsFor(const std::filesystem::path& data, int seed) {
  // Seed 30 starts at 06:00, since 30 % 24 is 6, and takes the first window, since 30 % 5 is 0.
  const DateTime start = DateTime::Parse("2026-03-01T00:00:00Z").value() + TimeSpan::FromSeconds(seed % 24 * 3600);
  return {
      .data = data, .seed = static_cast<uint64_t>(seed), .size = kWindows[seed % std::size(kWindows)], .clock = start};
}

bool Play(const Pilot::Options& options, const std::function<void(Pilot&)>& play) {
  std::deque<std::string> log;
  Log::SetSink([&](Log::Level, std::string_view line) {
    log.emplace_back(line);
    if (log.size() > kLogLinesKept) log.pop_front();
  });
  std::string failure, screen;
  {
    Pilot pilot(options);
    try {
      pilot.Launch();
      play(pilot);
    } catch (const std::exception& caught) {
      failure = fmt::format("at {:.0f} s: {}", Time::RealNow(), caught.what());
      // Taken while the pilot still exists, as the scene is gone after this block.
      screen = Sight::Tree();
    }
  }
  // The pilot has been destroyed by now, so faults raised while quitting count as well.
  if (failure.empty() && Faults::Count() > 0) failure = "while quitting: " + Faults::Last();
  if (failure.empty()) return true;
  for (const std::string& line : log) fmt::print("log: {}\n", line);
  fmt::print("On screen:\n{}failure {}\n", screen, failure);
  return false;
}
}  // namespace

std::filesystem::path RepositoryPath(const std::string& relative) {
  return (Files::ProgramFolder() / QUORVALE_ROOT / relative).lexically_normal();
}

void CopySave(const std::string& name, const std::filesystem::path& data) {
  std::filesystem::copy(RepositoryPath("tests/saves/" + name), data);
}

bool RunGame(const std::filesystem::path& data, int seed, const std::function<void(Pilot&)>& play) {
  // Whatever is still buffered would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // The alarm's signal ends a child that hangs, and the parent reports it below.
    alarm(kLongestRunSeconds);
    const bool passed = Play(OptionsFor(data, seed), play);
    // _exit does not flush the streams, so the report would be lost without this.
    std::fflush(nullptr);
    _exit(passed ? 0 : 1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) fmt::print("failure by signal {}\n", WTERMSIG(status));
  return status == 0;
}
