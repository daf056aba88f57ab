#pragma once

#include <string>
#include <variant>
#include <vector>

// What a placeholder can stand for.
using FormatArgument = std::variant<int, int64_t, size_t, float, double, std::string>;

// Fills {0}, {1,4} or {2:0.00} from the arguments; doubled braces give a brace. A pattern with a bad
// placeholder comes back as it is.
std::string FormatText(std::string_view pattern, const std::vector<FormatArgument>& arguments);

// The player's texts, by id, in the language chosen. An id that has no text stands for itself.
namespace Localisation {
inline constexpr char PLAYER_PREFS[] = "_Language";

// Chooses the language, the saved one or else the device's, and loads its texts.
void Init();
// Loads another language's texts for the rest of the run.
void Switch(const std::string& language);
void DebugStrings();

std::string T(const std::string& id);
template <class First, class... Rest>
std::string T(const std::string& id, const First& first, const Rest&... rest) {
  return FormatText(T(id), {FormatArgument(first), FormatArgument(rest)...});
}
}  // namespace Localisation
