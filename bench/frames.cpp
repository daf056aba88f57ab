// How long a player waits for frames, with every one of them drawn at 540x960.

#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/match/base_match_manager.h"
#include "playtest/match_player.h"
#include "report.h"
#include "veteran.h"

namespace {
using Stopclock = std::chrono::steady_clock;

class Lap {
 public:
  // Milliseconds since the last lap.
  double Take() {
    const Stopclock::time_point now = Stopclock::now();
    // One reading of the clock ends this lap and starts the next, so no time is lost between them.
    return std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count();
  }

 private:
  Stopclock::time_point last = Stopclock::now();
};

void LaunchAndPlayDrawn(benchmark::State& state) {
  constexpr float kWarmUpSeconds = 75;
  constexpr size_t kBusyFrames = 600;
  const VeteranSave save;
  // Starts once the save is ready, so that preparing it is not counted as launching.
  Lap lap;
  Pilot pilot({.data = save.path});
  pilot.Launch();
  // Reading the picture back makes the frame wait for the renderer's threads.
  pilot.GetEngine().Screenshot();
  const double firstFrame = lap.Take();
  state.counters["first_frame_ms"] = firstFrame;
  Verdicts::Add("From launch to the first frame", fmt::format("{:.0f} ms", firstFrame), "500 ms or less",
                firstFrame <= 500);

  double longestLoad = 0;
  // Starting from 0 makes the first 30 frames of the run count as loading too.
  int framesSinceLoad = 0;
  std::vector<double> busy;
  // The id is kept because the listener refers to a local variable and must be removed before the
  // function returns.
  const ListenerId loads = Scenes::onLoaded.Add([&] { framesSinceLoad = 0; });
  pilot.onFrame.Add([&] {
    const bool justLoaded = framesSinceLoad++ < 30;
    const bool isBusy = MatchPlayer::InMatch() && BaseMatchManager::Instance->matchTime > kWarmUpSeconds;
    // Only frames that are to be measured are read back, which spares the rest of the match that
    // cost.
    if (justLoaded || (isBusy && busy.size() < kBusyFrames)) pilot.GetEngine().Screenshot();
    // Taken on every frame, even one that is not recorded, so that each measurement spans a single
    // frame.
    const double took = lap.Take();
    if (justLoaded) longestLoad = std::max(longestLoad, took);
    if (isBusy && busy.size() < kBusyFrames) busy.push_back(took);
  });
  for (auto _ : state) pilot.Run("auto pvp\nauto campaign");
  Scenes::onLoaded.Remove(loads);

  std::ranges::sort(busy);
  // With all 600 samples this is index 570, which leaves 29 frames after it in the order. Without
  // a single busy frame the lookup throws.
  const double slowBusy = busy.at(busy.size() * 95 / 100);
  state.counters["scene_load_frame_ms"] = longestLoad;
  state.counters["busy_frame_median_ms"] = busy.at(busy.size() / 2);
  state.counters["busy_frame_p95_ms"] = slowBusy;
  Verdicts::Add("Longest frame while a scene loads", fmt::format("{:.0f} ms", longestLoad), "250 ms or less",
                longestLoad <= 250);
  const Vec2 window = Screen::WindowSize();
  Verdicts::Add(fmt::format("Busy match frames at {:.0f}x{:.0f}, drawn: 95th percentile", window.x, window.y),
                fmt::format("{:.1f} ms", slowBusy), "16.7 ms (60 a second)", slowBusy <= 1000.0 / 60);
}
BENCHMARK(LaunchAndPlayDrawn)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}  // namespace

BENCHMARK_MAIN_WITH_VERDICTS();
