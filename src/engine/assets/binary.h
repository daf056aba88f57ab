#pragma once

#include "engine/assets/value.h"

// A Value as bytes. It holds data only, and every length is checked, so bytes from anywhere are
// safe to read.
namespace Binary {
std::string Write(const Value& value);
// Throws a DataError for anything that Write could not have made.
Value Parse(std::string_view bytes);
}  // namespace Binary
