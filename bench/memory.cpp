// Whether a long evening of matches leaves anything behind.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "abilities/fx/fx_manager.h"
#include "engine/base/arena.h"
#include "engine/scene/world.h"
#include "report.h"
#include "veteran.h"

namespace {
constexpr int kFirst = 5;
constexpr int kLast = 50;
// What may still come after the fifth match: the first reading of a template that is seldom met.
constexpr double kHeapTolerance = 0.01;

int CountObjects(const SceneObject& root) {
  int count = 1;
  for (const SceneObject* child : root.ChildView()) count += CountObjects(*child);
  return count;
}

struct Footprint {
  double residentMb;
  double heapMb;
  int pooledEffectObjects;
  int otherObjects;
};

Footprint Measure() {
  const int pooled = CountObjects(*FindInScene<FxManager>()->object);
  // Free memory counts for nothing, whoever holds it: neither the heap's free chunks nor the arena's
  // free blocks, which the heap counts as in use. The resident figure counts both.
  const double inUse = static_cast<double>(mallinfo2().uordblks - Arena::IdleBytes());
  return {Pilot::ResidentMegabytes(), inUse / double{1 << 20}, pooled, World::Get().LiveObjectCount() - pooled};
}

void PlayFiftyMatches(benchmark::State& state) {
  const VeteranSave save;
  Pilot pilot({.data = save.path});
  pilot.Launch();
  std::vector<Footprint> after;
  for (int played = 0; [[maybe_unused]] auto _ : state) {
    AutoPlayer::Play("pvp", pilot);
    if (++played != kFirst && played != kLast) continue;
    pilot.Wait(5);
    const Footprint& now = after.emplace_back(Measure());
    state.counters[fmt::format("after_{}_resident_mb", played)] = now.residentMb;
    state.counters[fmt::format("after_{}_heap_mb", played)] = now.heapMb;
    state.counters[fmt::format("after_{}_pooled_effect_objects", played)] = now.pooledEffectObjects;
    state.counters[fmt::format("after_{}_other_objects", played)] = now.otherObjects;
  }
  if (after.size() != 2) return;
  const Footprint& first = after[0];
  const Footprint& last = after[1];
  Verdicts::Add(fmt::format("Resident, undrawn, after {} matches", kLast), fmt::format("{:.0f} MB", last.residentMb),
                "under 200 MB", std::max(first.residentMb, last.residentMb) < 200);
  Verdicts::Add(fmt::format("Live objects besides the effect pool, match {} to {}", kFirst, kLast),
                fmt::format("{} to {}", first.otherObjects, last.otherObjects), "no growth",
                last.otherObjects <= first.otherObjects);
  // The pool keeps every effect it has made, so a busier moment than any before leaves its copies
  // behind; its stock is meant to cover what a busy match shows at once.
  Verdicts::Add(fmt::format("Effect pool, match {} to {}", kFirst, kLast),
                fmt::format("{} to {}", first.pooledEffectObjects, last.pooledEffectObjects), "no growth",
                last.pooledEffectObjects <= first.pooledEffectObjects);
  Verdicts::Add(fmt::format("Heap in use, match {} to {}", kFirst, kLast),
                fmt::format("{:.2f} to {:.2f} MB", first.heapMb, last.heapMb), "no growth (within 1%)",
                last.heapMb <= first.heapMb * (1 + kHeapTolerance));
}
BENCHMARK(PlayFiftyMatches)->Iterations(kLast)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN_WITH_VERDICTS();
