#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// Lines for developers. With arguments the text is a fmt pattern; alone it is taken as it is.
namespace Log {
enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view text);
// Replaces the standard error stream as the log's destination; an empty sink restores it.
void SetSink(Sink sink);

inline void Info(std::string_view text) { Write(Level::Info, text); }
inline void Warning(std::string_view text) { Write(Level::Warning, text); }
inline void Error(std::string_view text) { Write(Level::Error, text); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
  Write(Level::Info, fmt::format(pattern, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
  Write(Level::Warning, fmt::format(pattern, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
  Write(Level::Error, fmt::format(pattern, first, rest...));
}
}  // namespace Log

// Exceptions that the frame loop caught so that the game could go on. Each one is a bug: tests
// and playtest fail on any.
namespace Faults {
void Report(std::string_view where, const std::exception& fault);
int Count();
const std::string& Last();
void Forget();
}  // namespace Faults
