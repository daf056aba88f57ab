/*
 * Writes large numbers in a style held as an asset, which Set finds by the style's name and
 * Instance hands out. HighNumbersText divides a number by 1000 until a lead of one to three digits
 * is left, counting the groups on the way. That count picks a name, or an exponent once the names
 * run out. Digits are cut, not rounded, so a large amount is not shown as more than it is.
 */
#include "core/text/high_numbers.h"

#include "core/prefs/user_prefs.h"
#include "core/text/format_text.h"
#include "engine/engine.h"

REGISTER_ENUM(HighNumberType, Standard, Scientific, AA);
REGISTER(HighNumbersTranslator) {}
REGISTER(HighNumbersText, HighNumbersTranslator) { FIELDS(_texts); }

namespace {
constexpr int kGroup = 1000;
constexpr int kUnusedNames = 2;

// Up to two decimals, cut and never rounded.
std::string Decimals(int thousandths) {
  const int tenths = thousandths / 100;
  // Taken apart so that no closing zero shows: 234 gives ",23", 204 gives ",2" and 40 gives ",04".
  const int hundredths = thousandths % 100 / 10;
  if (hundredths > 0) return fmt::format(",{}{}", tenths, hundredths);
  return tenths > 0 ? fmt::format(",{}", tenths) : "";
}

// At most three digits in all.
std::string ThreeDigits(int lead, int rest) {
  // The longer the lead, the fewer decimals: 1 and 234 give "1,23", 12 and 345 give "12,3", and
  // 123 stands alone.
  const std::string decimals = lead < 10 ? Decimals(rest) : lead < 100 ? Decimals(rest / 100 * 100) : "";
  return std::to_string(lead) + decimals;
}

std::string Mantissa(int lead, int rest) {
  // Moves the lead's lower digits into the decimals: for 12 and 345 the shift is 10, and 34 + 2 *
  // 100 makes 234, hence "1,23".
  const int shift = lead < 10 ? 1 : lead < 100 ? 10 : 100;
  return std::to_string(lead / shift) + Decimals(rest / shift + lead % shift * (kGroup / shift));
}
}  // namespace

void HighNumbersTranslator::Init() { Set(static_cast<HighNumberType>(UserPrefs::GetInt(PLAYER_PREFS))); }

void HighNumbersTranslator::Set(HighNumberType style) {
  instance = Assets::Find<HighNumbersTranslator>("HighNumbers_" + EnumName(style));
  // The enum's number is what gets saved, so renumbering the styles would change the choice of
  // existing players.
  UserPrefs::SetInt(PLAYER_PREFS, static_cast<int>(style));
}

const HighNumbersTranslator& HighNumbersTranslator::Instance() {
  static const HighNumbersTranslator plain;
  if (!instance) Set(HighNumberType::Standard);
  // With no asset found, the plain base style answers, so callers have an object to use either
  // way.
  return instance ? *instance : plain;
}

int HighNumbersTranslator::Length(double number) {
  // Infinity divided by ten stays infinity, so without this cap the loop would not end.
  number = std::min(number, std::numeric_limits<double>::max());
  int digits = 1;
  while ((number /= 10) >= 1) ++digits;
  return digits;
}

std::string HighNumbersTranslator::HandleText(double value, int) const { return Text::Number(value); }

std::string HighNumbersTranslator::HandleTextWithDecimals(double value, double, int) const {
  return Text::Number(value);
}

std::string HighNumbersText::HandleText(double value, int maxNumberNameLength) const {
  value = std::floor(value);
  if (!std::isfinite(value) || value < kGroup) return Text::Number(value);

  const int digits = Length(value);
  int groups = 0;
  int rest = 0;
  // `rest` ends as the group just below the lead: 1,234,567 leaves 567, then 234, with a lead of 1
  // and two groups. The digits are counted beforehand because this loop uses the value up.
  for (; value >= kGroup; value /= kGroup, ++groups) rest = ToInt(std::fmod(value, kGroup));
  const int lead = ToInt(value);
  if (groups > Count(_texts) - kUnusedNames) return fmt::format("{}e{}", Mantissa(lead, rest), digits - 1);

  const size_t nameLength = maxNumberNameLength < 0 ? std::string::npos : maxNumberNameLength;
  return ThreeDigits(lead, rest) + " " + _texts.at(groups - 1).substr(0, nameLength);
}

std::string HighNumbersText::HandleTextWithDecimals(double value, double showDecimalsUnder,
                                                    int maxNumberNameLength) const {
  if (showDecimalsUnder < value || value > kGroup) return HandleText(value, maxNumberNameLength);
  // From 2.5 comes "2.5" but from 2 just "2".
  return value == std::floor(value) ? Text::Number(value) : FormatText("{0:0.0}", {value});
}

std::string HighNumbersExtensions::T(double value, int maxNumberNameLength) {
  return HighNumbersTranslator::Instance().HandleText(value, maxNumberNameLength);
}
