// How start-up grows with what a player has gathered: many cards in the save, many rows in the leaderboard.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "report.h"
#include "veteran.h"

namespace {
constexpr int kCards = 5'000;
constexpr int kRows = 20'000;
constexpr int kGrowth = 10;
// Each start-up is timed so many times, and the quickest counts.
constexpr int kTries = 5;

// The veteran's folder, with its cards copied until there are `cards`, each under an identity of its own,
// and a leaderboard of `rows` made-up players. No cards and no rows leave it as it is.
void Gather(const std::filesystem::path& folder, int cards, int rows) {
  if (cards > 0) {
    const std::vector<std::string> lines = Text::Split(Files::Read(folder / "default.sav").value(), '\n');
    Value save = Json::Parse(lines.at(1));
    const std::vector<Value> owned = save["cards"].AsList();
    std::vector<Value> many;
    for (int i = 0; i < cards; ++i) {
      Value card = owned[i % owned.size()];
      const std::string& id = card["ID"].AsText();
      const std::string copy = fmt::format("{}{:08}{}", id.substr(0, 1), i, id.substr(9));
      card.Set("ID", copy);
      card.Find("SavedData")->Set("id", copy);
      many.push_back(std::move(card));
    }
    save.Set("cards", Value::List(std::move(many)));
    Files::WriteAtomically(folder / "default.sav", lines.at(0) + '\n' + Json::Write(save) + '\n');
  }
  if (rows > 0) {
    std::vector<Value> players;
    for (int i = 0; i < rows; ++i) {
      players.push_back(Value::Map({{"rank", i + 1},
                                    {"avatarId", i % 40},
                                    {"playerName", fmt::format("Rival{}", i)},
                                    {"trophies", 3000 - i % 3000},
                                    {"country", "Kenya"}}));
    }
    Files::WriteAtomically(folder / "DefaultLeaderboardData.json",
                           Json::Write(Value::Map({{"Players", Value::List(std::move(players))}})));
  }
}

// Seconds from the game's start to its menu. Each start is a process of its own, for a run of the game
// leaves its statics behind.
double StartUp(int cards, int rows) {
  const VeteranSave gathered;
  Gather(gathered.path, cards, rows);
  double quickest = INFINITY;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    // A fresh copy, in case a start writes the save.
    const TemporaryFolder save;
    std::filesystem::copy(gathered.path, save.path);
    int channel[2];
    if (pipe(channel) != 0) return NAN;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      const auto began = std::chrono::steady_clock::now();
      Pilot pilot({.data = save.path});
      pilot.Run("expect \"Play\"");
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      // Gone before the game quits, which would save all the cards again.
      _exit(write(channel[1], &seconds, sizeof seconds) == sizeof seconds ? 0 : 1);
    }
    close(channel[1]);
    double seconds = NAN;
    const bool told = read(channel[0], &seconds, sizeof seconds) == sizeof seconds;
    close(channel[0]);
    int status = -1;
    waitpid(child, &status, 0);
    if (!told) return NAN;
    quickest = std::min(quickest, seconds);
  }
  return quickest;
}

void StartWithTenTimesTheCardsAndRows(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    const double plain = StartUp(0, 0);
    const double some = StartUp(kCards, kRows);
    const double many = StartUp(kCards * kGrowth, kRows * kGrowth);
    // The veteran's own start is the same in all three, and is left out.
    const double ratio = (many - plain) / (some - plain);
    state.counters["veteran_s"] = plain;
    state.counters["some_s"] = some;
    state.counters["ten_times_s"] = many;
    state.counters["ratio"] = ratio;
    Verdicts::Add(fmt::format("Start-up, {}k cards and {}k rows, then {} times", kCards / 1000, kRows / 1000, kGrowth),
                  fmt::format("{:.2f} to {:.2f} s, {:.1f} times", some - plain, many - plain, ratio),
                  "about 10 times, not 40 (under 15)", ratio < 15);
  }
}
BENCHMARK(StartWithTenTimesTheCardsAndRows)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}  // namespace

BENCHMARK_MAIN_WITH_VERDICTS();
