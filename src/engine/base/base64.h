#pragma once

#include <optional>
#include <string>
#include <string_view>

// The standard alphabet, padded.
namespace Base64 {
std::string Encode(std::string_view bytes);
// Nothing for a text that Encode could not have made.
std::optional<std::string> Decode(std::string_view text);
}  // namespace Base64
