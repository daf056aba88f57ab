// What the engine itself costs: updating components, and batching what is drawn.

#include "engine/engine.h"

#include <benchmark/benchmark.h>

#include "playtest/pilot.h"

namespace {
class Ticker : public Component {
 public:
  void OnUpdate() override { ++ticks; }
  int ticks = 0;
};

// The argument is the number of further components that are inactive.
void UpdateAmongTenThousand(benchmark::State& state) {
  constexpr int kActive = 10'000;
  Pilot pilot({});
  for (int i = 0; i < kActive + state.range(0); ++i) {
    const Ref<SceneObject> object = SceneObject::Create("Ticker");
    object->AddComponent<Ticker>();
    object->SetActive(i < kActive);
  }
  pilot.Step();
  for (auto _ : state) pilot.Step();
  state.counters["one_update(target<=20ns)"] = {
      kActive, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}
BENCHMARK(UpdateAmongTenThousand)->Arg(0)->Arg(20'000)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void DrawTwoThousandSpritesAndLabels(benchmark::State& state) {
  Pilot pilot({});
  const std::vector<std::string> dragons = Content::List("art/dragons", ".svg");
  for (int i = 0; i < 2000; ++i) {
    const Ref<SceneObject> object = SceneObject::Create("Thing");
    object->SetPosition({Random::Range(-4.f, 4.f), Random::Range(-7.f, 7.f)});
    if (i % 2 == 0) {
      const Ref<SpriteRenderer> picture = object->AddComponent<SpriteRenderer>();
      picture->sprite = &Sprite::Get("dragons/" + dragons[i % dragons.size()]);
      picture->size = {0.6f, 0.6f};
      picture->additive = i % 10 == 0;
    } else {
      const Ref<Label> label = object->AddComponent<Label>();
      label->fontSize = 0.3f;
      label->SetNumber(i);
    }
  }
  int drawCalls = pilot.GetEngine().Draw();
  for (auto _ : state) drawCalls = pilot.GetEngine().Draw();
  state.counters["draw_calls(target<=10)"] = drawCalls;
}
BENCHMARK(DrawTwoThousandSpritesAndLabels)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
