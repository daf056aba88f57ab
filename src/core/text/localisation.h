#pragma once

#include "core/text/format_text.h"

// The player's texts, by id, in the language chosen. An id that has no text stands for itself.
namespace Localisation {
inline constexpr char PLAYER_PREFS[] = "_Language";

// Chooses the language, the saved one or else the device's, and loads its texts.
void Init();
// Loads another language's texts for the rest of the run.
void Switch(const std::string& name);
void DebugStrings();

std::string T(const std::string& id);
template <class First, class... Rest>
std::string T(const std::string& id, const First& first, const Rest&... rest) {
  return FormatText(T(id), {FormatArgument(first), FormatArgument(rest)...});
}
}  // namespace Localisation
