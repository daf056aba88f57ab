#include "service/kit.h"

std::string Zarvix::MaskTokens(const std::string& json) {
  constexpr std::string_view kKeyEnd = "token\"";
  std::string masked = json;
  for (size_t at = 0; (at = Text::Lower(masked).find(kKeyEnd, at)) != masked.npos;) {
    at = masked.find_first_not_of(" \t\r\n:", at + kKeyEnd.size());
    if (at == masked.npos || masked[at] != '"') continue;
    size_t end = ++at;
    while (end < masked.size() && masked[end] != '"') end += masked[end] == '\\' ? 2 : 1;
    masked.replace(at, end - at, "***");
  }
  return masked;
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
