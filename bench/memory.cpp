// Whether a long evening of matches leaves anything behind.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/scene/world.h"
#include "veteran.h"

namespace {
void PlayFiftyMatches(benchmark::State& state) {
  const VeteranSave save;
  Pilot pilot({.data = save.path});
  pilot.Launch();
  for (int played = 0; [[maybe_unused]] auto _ : state) {
    AutoPlayer::Play("pvp", pilot);
    if (++played != 5 && played != 50) continue;
    pilot.Wait(5);
    state.counters[fmt::format("after_{}_resident_mb(target<200)", played)] = Pilot::ResidentMegabytes();
    state.counters[fmt::format("after_{}_heap_mb", played)] = mallinfo2().uordblks / double{1 << 20};
    state.counters[fmt::format("after_{}_objects", played)] = World::Get().LiveObjectCount();
  }
}
BENCHMARK(PlayFiftyMatches)->Iterations(50)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
