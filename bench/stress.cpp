// What a frame of logic costs with a crowd of zombies on the paths of the stress-test scene.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "battle/match/base_match_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/zombies/enemy_spawner.h"
#include "engine/engine.h"
#include "playtest/pilot.h"
#include "report.h"
#include "tutorial/cheats/stress_test.h"
#include "tutorial/stress_test_event.h"

namespace {
// A zombie takes a little longer than this to walk the path.
constexpr int kFillingFrames = 1000;
// The timed frames come in stretches. Other work on the machine only ever adds time, and comes in
// spells that may take a whole crowd's turn, so a frame costs what it costs in the quickest stretch.
constexpr int kStretches = 12;
constexpr int kStretchFrames = 100;

// Spreads so many zombies along the paths and keeps them topped up. Returns the milliseconds of a
// frame in the quickest stretch.
double FrameCost(Pilot& pilot, StressTest& flood, int zombies) {
  const auto topUp = [&flood](int crowd) {
    while (flood.player->enemySpawner->EnemyCount() + flood.opponent->enemySpawner->EnemyCount() < crowd) flood.Burst();
  };
  for (int frame = 1; frame <= kFillingFrames; ++frame) {
    topUp(zombies * frame / kFillingFrames);
    pilot.Step();
  }

  double quickest = std::numeric_limits<double>::infinity();
  for (int stretch = 0; stretch < kStretches; ++stretch) {
    const auto began = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kStretchFrames; ++frame) {
      topUp(zombies);
      pilot.Step();
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
    quickest = std::min(quickest, took.count() / kStretchFrames);
  }
  return quickest;
}

void ZombieCrowds(benchmark::State& state) {
  const TemporaryFolder save;
  std::filesystem::copy(Files::ProgramFolder() / QUORVALE_ROOT / "tests/saves/graduate", save.path);
  Log::SetSink([](Log::Level, std::string_view) {});
  Pilot pilot({.data = save.path});
  pilot.Run("expect \"Play\"\nwait 2");
  EventManager::Raise(StressTest_Event());
  pilot.WaitUntil([] { return BaseMatchManager::Instance && BaseMatchManager::Instance->config; });

  // Nothing may thin the crowd out: no fallen castle, and no boss to sweep the paths.
  const Ref<StressTest> flood = FindInScene<StressTest>();
  flood->SetEnabled(false);
  flood->player->castleHealth = flood->opponent->castleHealth = std::numeric_limits<int>::max();
  BaseMatchManager::Instance->StopSpawning = true;

  for (auto _ : state) {
    const double few = FrameCost(pilot, *flood, 500);
    const double many = FrameCost(pilot, *flood, 2000);
    state.counters["ms_with_500"] = few;
    state.counters["ms_with_2000"] = many;
    state.counters["2000_over_500"] = many / few;
    Verdicts::Add("Logic of a frame with 500 zombies", fmt::format("{:.2f} ms", few), "1 ms or less", few <= 1);
    Verdicts::Add("Logic of a frame with 2,000 zombies, against 500",
                  fmt::format("{:.2f} ms, {:.1f} times", many, many / few), "5 times or less", many <= 5 * few);
  }
}
BENCHMARK(ZombieCrowds)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN_WITH_VERDICTS();
