#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// Plain text handling. Nothing here looks at the locale.
namespace Text {
std::string_view Trim(std::string_view text);
// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);

// The general form: up to 7 significant digits for a float and 15 for a double, "1E+15", "NaN".
std::string Number(float value);
std::string Number(double value);
std::string Number(int value);
// "True" or "False".
std::string Bool(bool value);

// Blanks around the number are allowed; anything else gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<double> ParseReal(std::string_view text);
// "#rgb", "#rrggbb", "#rrggbbaa" or a basic colour's name.
std::optional<Color> ParseColor(std::string_view text);

// Reads the UTF-8 character at `position` and moves past it. A broken sequence gives U+FFFD.
char32_t NextCharacter(std::string_view text, size_t& position);
}  // namespace Text
