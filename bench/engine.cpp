// What the engine itself costs: updating components, and batching what is drawn.

#include "engine/engine.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include "playtest/pilot.h"
#include "report.h"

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
  const auto began = std::chrono::steady_clock::now();
  for (auto _ : state) pilot.Step();
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - began;
  const double perUpdate = spent.count() / static_cast<double>(state.iterations()) / kActive;
  state.counters["one_update_ns"] = perUpdate;
  Verdicts::Add(fmt::format("One update of {} components, {} more inactive", kActive, state.range(0)),
                fmt::format("{:.1f} ns", perUpdate), "20 ns or less", perUpdate <= 20);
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
  state.counters["draw_calls"] = drawCalls;
  Verdicts::Add("2,000 sprites and labels: draw calls", fmt::format("{}", drawCalls), "10 or fewer", drawCalls <= 10);
}
BENCHMARK(DrawTwoThousandSpritesAndLabels)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN_WITH_VERDICTS();
