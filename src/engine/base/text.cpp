/*
 * Cuts, joins, recases and converts text independently of the locale. The number parsers and the
 * hex part of ParseColor share ParseWhole, which answers nullopt unless the whole text is one
 * value in range. Case changes touch only the 26 ASCII letters, so UTF-8 sequences pass through
 * intact, and NextCharacter is what decodes them.
 */
#include "engine/base/text.h"

#include <fmt/format.h>

#include <charconv>

namespace {
template <class T, class... Base>
std::optional<T> ParseWhole(std::string_view text, Base... base) {
  text = Text::Trim(text);
  // from_chars refuses a leading plus, so one is dropped. "+-5" keeps its plus and therefore
  // fails, rather than being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string General(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero also equals 0 and so loses its sign here.
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return result;
}
}  // namespace

std::string_view Text::Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return "";
  // A non-blank character is known to exist, so the second search succeeds. The result is a view
  // into the caller's text and must not outlive it.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Text::Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // There is one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty
  // text gives one empty piece.
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Text::Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Text::Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever, so it leaves the text unchanged. Inserted text is
  // not searched again: replacing "aa" with "b" turns "aaa" into "ba".
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string Text::Lower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string Text::Upper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
bool Text::Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

// Seven digits hide the float's rounding error, so 0.1f reads "0.1". A value of 10,000,000 already
// takes the exponent form, "1E+07".
std::string Text::Number(float value) { return General(value, 7); }
std::string Text::Number(double value) { return General(value, 15); }
std::string Text::Number(int value) { return std::to_string(value); }
std::string Text::Bool(bool value) { return value ? "True" : "False"; }

std::optional<int> Text::ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<int64_t> Text::ParseLong(std::string_view text) { return ParseWhole<int64_t>(text); }
std::optional<double> Text::ParseReal(std::string_view text) { return ParseWhole<double>(text); }

std::optional<Color> Text::ParseColor(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> kNamed[] = {
      {"white", kWhite},
      {"black", kBlack},
      {"clear", kClear},
      {"red", Color::Hex(0xff5a5a)},
      {"green", Color::Hex(0x74d14c)},
      {"blue", Color::Hex(0x4cc3ff)},
      {"yellow", Color::Hex(0xffe066)},
      {"orange", Color::Hex(0xffb03b)},
  };
  for (const auto& [name, color] : kNamed) {
    if (text == name) return color;
  }
  if (!text.starts_with('#')) return std::nullopt;

  std::string digits(text.substr(1));
  // The short form doubles each digit, so "#f80" means "ff8800"; six digits then get an opaque
  // alpha.
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "ff";
  const std::optional<uint32_t> rgba = ParseWhole<uint32_t>(digits, 16);
  if (digits.size() != 8 || !rgba) return std::nullopt;
  // The value is laid out as RRGGBBAA: the shift leaves the colour for Hex, and the low byte is
  // alpha, so 80 at the end gives 128 / 255.
  return Color::Hex(*rgba >> 8).WithAlpha((*rgba & 255) / 255.f);
}

char32_t Text::NextCharacter(std::string_view text, size_t& position) {
  constexpr char32_t kReplacement = 0xfffd;
  // `position` must be below the text's size on entry. It moves by at least one byte per call, so
  // a loop over the text ends even when the bytes are malformed.
  const unsigned char lead = text[position++];
  if (lead < 0x80) return lead;
  if (lead < 0xc0 || lead >= 0xf8) return kReplacement;

  const int following = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
  // Keeps the lead byte's payload, 5, 4 or 3 bits for 1, 2 or 3 following bytes. For c3 a9 that is
  // 3, and the loop makes it 3 << 6 | 0x29, which is 0xe9.
  char32_t character = lead & (0x3f >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that breaks the sequence is not consumed, so the next call starts on it and no
    // valid character after the break is lost.
    if (position == text.size() || (text[position] & 0xc0) != 0x80) return kReplacement;
    character = character << 6 | (text[position++] & 0x3f);
  }
  return character;
}
