// Tries to break the game, seed after seed. The tests run a short spell of each trial, and long_run.sh a long one.

#include "engine/engine.h"
#include "soak/fuzzing.h"
#include "soak/monkey_spells.h"

namespace {
constexpr const char* kUsage =
    "usage: soak FIRST_SEED LAST_SEED monkey new|resumed|graduate|veteran|late SECONDS\n"
    "       soak FIRST_SEED LAST_SEED read save|preferences|leaderboard|analytics|csv INPUTS\n"
    "       soak FIRST_SEED LAST_SEED damaged";

// Serves for seeds as well as for seconds and inputs. Zero is allowed; a negative number or other
// text ends the program with the usage.
int WholeNumber(const std::string& text) {
  const std::optional<int> number = Text::ParseInt(text);
  if (!number || *number < 0) throw std::invalid_argument(kUsage);
  return *number;
}

// The size is checked before the words are read, so trial[1] and trial[2] exist where they are
// used. False means that the trial failed, while a malformed command throws.
bool Try(const std::vector<std::string>& trial, int seed) {
  if (trial.size() == 1 && trial[0] == "damaged") return PlayDamagedFolder(seed);
  if (trial.size() == 3 && trial[0] == "monkey") return MonkeySpells(trial[1], seed, WholeNumber(trial[2]));
  if (trial.size() == 3 && trial[0] == "read") return FuzzReader(trial[1], seed, WholeNumber(trial[2]));
  throw std::invalid_argument(kUsage);
}
}  // namespace

int main(int argc, char** argv) {
  try {
    // The program's name, two seeds and at least one word of the trial.
    if (argc < 4) throw std::invalid_argument(kUsage);
    const std::vector<std::string> trial(argv + 3, argv + argc);
    std::string name;
    // Each word brings its own blank, so the name can follow the seed directly, as in "ok: seed 3
    // read csv 500".
    for (const std::string& word : trial) name += " " + word;

    int failures = 0;
    // Both ends are included: 3 5 runs three seeds, and 5 3 runs none and exits with 0.
    for (int seed = WholeNumber(argv[1]); seed <= WholeNumber(argv[2]); ++seed) {
      const bool passed = Try(trial, seed);
      fmt::print("{}: seed {}{}\n", passed ? "ok" : "FAILED", seed, name);
      // A failed seed is counted and the next one still runs. An exception leaves the loop
      // instead, and the remaining seeds are not tried.
      failures += !passed;
    }
    return failures > 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "soak: {}\n", failure.what());
    return 1;
  }
}
