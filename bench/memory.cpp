// Whether a long evening of matches leaves anything behind.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "abilities/fx/fx_manager.h"
#include "engine/scene/world.h"
#include "veteran.h"

namespace {
int CountObjects(const SceneObject& root) {
  int count = 1;
  for (const SceneObject* child : root.ChildView()) count += CountObjects(*child);
  return count;
}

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
    // The effect pool keeps as many of each effect as were ever on screen at once.
    const int pooled = CountObjects(*FindInScene<FxManager>()->object);
    state.counters[fmt::format("after_{}_pooled_effect_objects", played)] = pooled;
    state.counters[fmt::format("after_{}_other_objects", played)] = World::Get().LiveObjectCount() - pooled;
  }
}
BENCHMARK(PlayFiftyMatches)->Iterations(50)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
