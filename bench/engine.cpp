// What the engine itself costs: updating components, batching what is drawn, and reading JSON.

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
  // Comes before the clock starts, so that work done only in the first frame is not counted.
  pilot.Step();
  const auto began = std::chrono::steady_clock::now();
  for (auto _ : state) pilot.Step();
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - began;
  // The whole frame is charged to the active components alone, so whatever the inactive ones cost
  // shows as a higher figure. If 2,000 frames take 0.4 s, a frame takes 0.2 ms and an update 20
  // ns, just within the target.
  const double perUpdate = spent.count() / static_cast<double>(state.iterations()) / kActive;
  state.counters["one_update_ns"] = perUpdate;
  Verdicts::Add(fmt::format("One update of {} components, {} more inactive", kActive, state.range(0)),
                fmt::format("{:.1f} ns", perUpdate), "20 ns or less", perUpdate <= 20);
}
// A fixed count keeps the library from calling the function repeatedly to find one, which would
// build the scene and add the verdict each time.
BENCHMARK(UpdateAmongTenThousand)->Arg(0)->Arg(20'000)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Sprites and labels alternate, and every fifth sprite is additive, so a renderer that began a new
// batch at each change of kind would need about 2,000 draw calls.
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
  // A first draw outside the loop keeps one-time work out of the timing.
  int drawCalls = pilot.GetEngine().Draw();
  for (auto _ : state) drawCalls = pilot.GetEngine().Draw();
  state.counters["draw_calls"] = drawCalls;
  Verdicts::Add("2,000 sprites and labels: draw calls", fmt::format("{}", drawCalls), "10 or fewer", drawCalls <= 10);
}
// Wall time also takes in waiting for other threads, which the default CPU time of this one would
// miss.
BENCHMARK(DrawTwoThousandSpritesAndLabels)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

// One map of `keys` members, followed by as many maps of two members each: a file that a large
// record heads, as a leaderboard with one long member ahead of its rows.
std::string LargeMapThenSmallOnes(int keys) {
  // For two keys the text is
  // {"large":{"k0":0,"k1":1},"rows":[{"rank":0,"name":"Rival0"},{"rank":1,"name":"Rival1"}]}.
  std::string text = R"({"large":{)";
  for (int i = 0; i < keys; ++i) text += fmt::format(R"({}"k{}":{})", i ? "," : "", i, i);
  text += R"(},"rows":[)";
  for (int i = 0; i < keys; ++i) text += fmt::format(R"({}{{"rank":{},"name":"Rival{}"}})", i ? "," : "", i, i);
  return text + "]}";
}

// Seconds for the quickest of a few readings: the machine's other work only ever adds time.
double SecondsToRead(const std::string& text) {
  constexpr int kTries = 5;
  double quickest = INFINITY;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const auto began = std::chrono::steady_clock::now();
    // The parsed value is a temporary, gone before the clock is read again, so the time includes
    // freeing it.
    benchmark::DoNotOptimize(Json::Parse(text));
    quickest = std::min(quickest, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
  }
  return quickest;
}

// Compares two sizes instead of judging either time, so the speed of the machine largely cancels
// out. A steady cost per key gives a ratio near 10, say 30 ms to 330 ms for 11. If each small map
// cost time in proportion to the large one, the ratio would approach 100.
void ReadALargeMapThenManySmallOnes(benchmark::State& state) {
  constexpr int kKeys = 20'000;
  constexpr int kGrowth = 10;
  const std::string some = LargeMapThenSmallOnes(kKeys);
  const std::string many = LargeMapThenSmallOnes(kKeys * kGrowth);
  for ([[maybe_unused]] auto _ : state) {
    const double fewer = SecondsToRead(some);
    const double more = SecondsToRead(many);
    const double ratio = more / fewer;
    state.counters["some_ms"] = fewer * 1000;
    state.counters["ten_times_ms"] = more * 1000;
    state.counters["ratio"] = ratio;
    Verdicts::Add(fmt::format("JSON, a map of {}k keys then as many small maps, {} times", kKeys / 1000, kGrowth),
                  fmt::format("{:.0f} to {:.0f} ms, {:.1f} times", fewer * 1000, more * 1000, ratio),
                  "about 10 times (under 15)", ratio < 15);
  }
}
BENCHMARK(ReadALargeMapThenManySmallOnes)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN_WITH_VERDICTS();
