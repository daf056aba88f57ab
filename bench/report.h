#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

// One line a target: met or missed, what was measured, the figure and the target.
inline void Report(std::string_view what, std::string_view figure, std::string_view target, bool met) {
  fmt::print("{:<6} {:<52} {:<18} target: {}\n", met ? "ok" : "MISSED", what, figure, target);
}

// The lines of a benchmark program, held back until its table of timings has been printed.
class Verdicts {
 public:
  static void Add(std::string what, std::string figure, std::string target, bool met) {
    Lines().push_back({std::move(what), std::move(figure), std::move(target), met});
  }
  static void Print() {
    for (const Line& line : Lines()) Report(line.what, line.figure, line.target, line.met);
  }

 private:
  struct Line {
    std::string what;
    std::string figure;
    std::string target;
    bool met;
  };
  static std::vector<Line>& Lines() {
    static std::vector<Line> lines;
    return lines;
  }
};

// BENCHMARK_MAIN, followed by the verdicts.
#define BENCHMARK_MAIN_WITH_VERDICTS()     \
  int main(int argc, char** argv) {        \
    ::benchmark::Initialize(&argc, argv);  \
    ::benchmark::RunSpecifiedBenchmarks(); \
    ::benchmark::Shutdown();               \
    Verdicts::Print();                     \
  }
