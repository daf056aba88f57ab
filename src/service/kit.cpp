#include "service/kit.h"

// One pass, however many tokens a hostile answer holds.
std::string Zarvix::MaskTokens(const std::string& json) {
  constexpr std::string_view kKeyEnd = "token\"";
  const std::string lower = Text::Lower(json);
  std::string masked;
  size_t copied = 0;
  for (size_t at = 0; (at = lower.find(kKeyEnd, at)) != lower.npos;) {
    at = json.find_first_not_of(" \t\r\n:", at + kKeyEnd.size());
    if (at == json.npos || json[at] != '"') continue;
    size_t end = ++at;
    while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
    masked.append(json, copied, at - copied).append("***");
    copied = at = std::min(end, json.size());
  }
  return masked.append(json, copied);
}

std::string Zarvix::JoinPath(std::initializer_list<std::string_view> pieces) {
  std::string path;
  for (const std::string_view piece : pieces) {
    if (piece.starts_with('/')) path.clear();
    if (!path.empty() && !piece.empty() && !path.ends_with('/')) path += '/';
    path += piece;
  }
  return path;
}

bool Zarvix::StaysInside(std::string_view path) {
  const std::string slashed = Text::Replace(path, "\\", "/");
  return !slashed.starts_with('/') && slashed.find('\0') == slashed.npos && !Contains(Text::Split(slashed, '/'), "..");
}
