#pragma once

#include <string>
#include <variant>
#include <vector>

// What a placeholder can stand for.
using FormatArgument = std::variant<int, int64_t, size_t, float, double, std::string>;

// Fills {0}, {1,4} or {2:0.00} from the arguments; doubled braces give a brace. A pattern with a bad
// placeholder comes back as it is.
std::string FormatText(std::string_view pattern, const std::vector<FormatArgument>& arguments);
