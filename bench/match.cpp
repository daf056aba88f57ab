// What a whole PvP match costs, played from the menu by the scripted player.

#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/match/base_match_manager.h"
#include "battle/sides/player_manager.h"
#include "battle/zombies/enemy_spawner.h"
#include "engine/engine.h"
#include "playtest/match_player.h"
#include "report.h"
#include "veteran.h"

namespace {
using Stopclock = std::chrono::steady_clock;

// The dragons and zombies on the board.
int Crowd() {
  int crowd = 0;
  for (const Ref<PlayerManager>& side : {BaseMatchManager::Instance->player, BaseMatchManager::Instance->opponent}) {
    crowd += Count(side->Towers()) + side->enemySpawner->EnemyCount();
  }
  return crowd;
}

// Watches the frames of a match: their time, and the draw calls of the most crowded. Drawing is not timed.
struct Meter {
  void Measure(Engine& engine) {
    if (MatchPlayer::InMatch()) {
      gameSeconds += Time::Delta();
      spent += Stopclock::now() - frameBegan;
      if (const int crowd = Crowd(); crowd > busiestCrowd) {
        busiestCrowd = crowd;
        drawCalls = engine.Draw();
      }
    }
    frameBegan = Stopclock::now();
  }

  Stopclock::time_point frameBegan = Stopclock::now();
  std::chrono::duration<double> spent{};
  double gameSeconds = 0;
  int busiestCrowd = 0;
  int drawCalls = 0;
};

void PlayPvpMatches(benchmark::State& state) {
  const VeteranSave save;
  Pilot pilot({.data = save.path});
  pilot.Launch();

  Meter meter;
  pilot.onFrame.Add([&] { meter.Measure(pilot.GetEngine()); });
  for (auto _ : state) AutoPlayer::Play("pvp", pilot);
  const double speed = meter.gameSeconds / meter.spent.count();
  state.counters["times_real_time"] = speed;
  state.counters["busy_draw_calls"] = meter.drawCalls;
  state.counters["busy_figures"] = meter.busiestCrowd;
  Verdicts::Add("Undrawn match: faster than real time", fmt::format("{:.0f} times", speed), "100 times or more",
                speed >= 100);
  Verdicts::Add(fmt::format("Busiest match frame, {} figures: draw calls", meter.busiestCrowd),
                fmt::format("{}", meter.drawCalls), "30 or fewer", meter.drawCalls <= 30);
}
BENCHMARK(PlayPvpMatches)->Iterations(3)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN_WITH_VERDICTS();
