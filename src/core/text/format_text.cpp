/*
 * Turns a pattern and its arguments into text in one pass from left to right. Plain characters are
 * copied, while what stands between braces goes to Fill, which picks the argument, has Show write
 * it and pads the result. Show chooses between a letter form and a picture of digits, and both get
 * their rounding from Fixed. A failure at any depth comes back as an empty optional, on which the
 * half-built result is dropped and the pattern returned whole.
 */
#include "core/text/format_text.h"

#include "engine/engine.h"

namespace {
// Wider padding or more digits than this can only be a mistake.
constexpr int kMostCharacters = 999;

// Works from right to left, so an inserted comma does not move the places still to come. In
// "-1234567.50" the point is at 8, so commas go in at 5 and then 2: "-1,234,567.50". Stopping at
// `first` keeps a comma from following the minus sign.
std::string WithThousands(std::string digits) {
  const int first = digits.starts_with('-');
  for (int at = static_cast<int>(std::min(digits.find('.'), digits.size())) - 3; at > first; at -= 3) {
    digits.insert(at, ",");
  }
  return digits;
}

// Halves go away from zero, as a player expects.
std::string Fixed(double value, int decimals, int wholeDigits = 1) {
  const double shifted = std::round(std::abs(value) * std::pow(10, decimals));
  // A huge value can overflow when scaled; it is then used unrounded instead of turning into
  // infinity.
  const double rounded = std::isfinite(shifted) ? shifted / std::pow(10, decimals) : std::abs(value);
  // The width covers the point and the decimals too: two whole digits and two decimals make 5, so
  // 1.5 becomes "01.50".
  const int width = std::max(1, wholeDigits + (decimals > 0 ? decimals + 1 : 0));
  // The sign is put back only if something is left after rounding: -0.001 with two decimals gives
  // "0.00", not "-0.00".
  return fmt::format("{}{:0{}.{}f}", value < 0 && rounded > 0 ? "-" : "", rounded, width, decimals);
}

// A letter and a precision: "F2", "N0", "D3", "P0", "X", "E2", "G".
std::optional<std::string> StandardForm(double value, char letter, std::optional<int> precision) {
  if (precision > kMostCharacters || precision.value_or(0) < 0) return std::nullopt;
  // D and X take whole numbers only. For 2.5 they return nothing, which makes FormatText give back
  // its pattern.
  const bool whole = value == ToInt(value);
  switch (std::toupper(letter)) {
    case 'F': return Fixed(value, precision.value_or(2));
    case 'N': return WithThousands(Fixed(value, precision.value_or(2)));
    case 'P': return WithThousands(Fixed(value * 100, precision.value_or(2))) + " %";
    case 'E': return fmt::format("{:.{}E}", value, precision.value_or(6));
    case 'G': return precision > 0 ? fmt::format("{:.{}G}", value, *precision) : Text::Number(value);
    case 'D': return whole ? std::optional(Fixed(value, 0, precision.value_or(1))) : std::nullopt;
    case 'X': return whole ? std::optional(fmt::format("{:0{}X}", ToInt(value), precision.value_or(1))) : std::nullopt;
    default: return std::nullopt;
  }
}

// A picture of the number, with any text around it: "0.00", "00", "#,0", "0.#%".
std::string PictureForm(double value, std::string_view picture) {
  // Only the stretch from the first to the last 0 or # is the picture; what surrounds it is copied
  // as text.
  const size_t begin = picture.find_first_of("0#");
  if (begin == picture.npos) return std::string(picture);
  const size_t end = picture.find_last_of("0#") + 1;
  const std::string_view digits = picture.substr(begin, end - begin);
  const std::string_view whole = digits.substr(0, digits.find('.'));
  // Without a point, `whole` takes up all the digits, and the min keeps substr from starting past
  // the end and throwing.
  const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));

  if (Text::Contains(picture, "%")) value *= 100;
  std::string number = Fixed(value, Count(fraction), static_cast<int>(std::ranges::count(whole, '0')));
  // Each # allows one closing zero to go. With "0.#%", 0.25 becomes 25, then "25.0", then "25.",
  // and after the bare point is dropped, "25%".
  for (auto optional = std::ranges::count(fraction, '#'); optional > 0 && number.ends_with('0'); --optional) {
    number.pop_back();
  }
  if (number.ends_with('.')) number.pop_back();
  if (Text::Contains(whole, ",")) number = WithThousands(number);
  return fmt::format("{}{}{}", picture.substr(0, begin), number, picture.substr(end));
}

template <class T>
std::optional<std::string> Show(const T& value, std::string_view form) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else {
    if constexpr (std::is_integral_v<T>) {
      // Without a form an integer skips the conversion to double, so a large 64-bit value keeps
      // all its digits.
      if (form.empty()) return std::to_string(value);
    } else {
      if (form.empty() || !std::isfinite(value)) return Text::Number(value);
    }
    const std::optional<int> precision = Text::ParseInt(form.substr(1));
    // A letter counts as a standard form only when alone or followed by a number; other forms are
    // read as pictures.
    const bool standard = std::isalpha(static_cast<unsigned char>(form[0])) && (precision || form.size() == 1);
    const double number = static_cast<double>(value);
    return standard ? StandardForm(number, form[0], precision) : PictureForm(number, form);
  }
}

// `inside` is what stands between the braces: "index[,width][:form]".
std::optional<std::string> Fill(std::string_view inside, const std::vector<FormatArgument>& arguments) {
  // The head ends at the first colon, so the comma in "{0:#,0}" belongs to the form and is not
  // taken for a width.
  const std::string_view head = inside.substr(0, inside.find(':'));
  const std::string_view form = inside.substr(std::min(head.size() + 1, inside.size()));
  const size_t comma = head.find(',');
  const std::optional<int> index = Text::ParseInt(head.substr(0, comma));
  const std::optional<int> width = comma == head.npos ? 0 : Text::ParseInt(head.substr(comma + 1));
  // An empty optional compares as less than any number, so a width that could not be read is
  // refused here as well.
  if (!index || !HasIndex(arguments, *index) || width < -kMostCharacters || width > kMostCharacters) {
    return std::nullopt;
  }

  const auto text = std::visit([form](const auto& value) { return Show(value, form); }, arguments[*index]);
  if (!text) return std::nullopt;
  // A positive width pads on the left and a negative one on the right: 7 in "{0,4}" gets three
  // spaces before it. Longer text is never cut.
  const std::string padding(std::max(0, std::abs(*width) - Count(*text)), ' ');
  return *width < 0 ? *text + padding : padding + *text;
}
}  // namespace

std::string FormatText(std::string_view pattern, const std::vector<FormatArgument>& arguments) {
  std::string result;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const char character = pattern[at];
    if (character != '{' && character != '}') {
      result += character;
    } else if (pattern.substr(at + 1).starts_with(character)) {
      result += pattern[++at];
    } else {
      // A lone closing brace is given no end on purpose, so it fails like an opening brace that is
      // never closed.
      const size_t close = character == '{' ? pattern.find('}', at) : pattern.npos;
      const auto text = close == pattern.npos ? std::nullopt : Fill(pattern.substr(at + 1, close - at - 1), arguments);
      if (!text) return std::string(pattern);
      result += *text;
      // The loop's own step then passes the closing brace. Inserted text is not scanned again, so
      // braces in an argument stay as they are.
      at = close;
    }
  }
  return result;
}
