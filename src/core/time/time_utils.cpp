/*
 * Splits a duration into whole units and writes those that each style needs. Limited drops zero
 * units and caps how many show, while the styles for the largest unit round up instead. Several
 * styles end in a space, which callers have to expect.
 */
#include "core/time/time_utils.h"

#include "core/text/format_text.h"
#include "engine/engine.h"

namespace {
constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;
constexpr const char* timeShorts[] = {"ms", "us", "ns", "ps", "fs"};

// A duration in whole units.
struct Units {
  explicit Units(float time) : total(ToInt(time)) {}

  int total;
  // These use `total`, so it must stay declared first. For 90000 seconds `days` is 1, `hours` is
  // 25 and `hoursOfDay` is 1.
  int days = total / kDay;
  int hours = total / kHour;
  int hoursOfDay = total % kDay / kHour;
  int minutes = total % kHour / kMinute;
  int seconds = total % kMinute;
};

// The first unit shows unless it is 0; the others also need room.
std::string Limited(std::initializer_list<std::pair<int, char>> amounts, int maxUnits) {
  std::string text;
  int written = 0;
  for (const auto& amount : amounts) {
    // Units that are 0 take up no room: 3605 seconds with room for two give "1h 5s ". The address
    // tells whether this is the first unit, which shows even with no room at all.
    if (amount.first <= 0 || (&amount != amounts.begin() && written >= maxUnits)) continue;
    text += fmt::format("{}{} ", amount.first, amount.second);
    ++written;
  }
  return text;
}

std::string BelowOneSecond(float seconds) {
  for (const char* unit : timeShorts) {
    seconds *= 1000;
    // Each step goes to a unit a thousand times smaller until a whole one fits: 0.25 becomes
    // "250ms". Zero, or less than the last unit, gives empty text.
    if (seconds >= 1) return std::to_string(ToInt(seconds)) + unit;
  }
  return "";
}

std::string FractionalSeconds(float seconds) {
  if (seconds < 1) return BelowOneSecond(seconds);
  const std::string twoDecimals = FormatText("{0:0.00}", {seconds});
  // Where two decimals read "00", as in "2.00", the number's plain form is used instead.
  return (Text::Contains(twoDecimals, "00") ? Text::Number(seconds) : twoDecimals) + "s";
}
}  // namespace

std::string TimeUtils::TimeToString(float time, bool hr, bool min, bool sec, bool mil) {
  const Units units(time);
  std::string text;
  if (hr) text += fmt::format("{}h ", units.hours);
  if (min) text += fmt::format("{:02}m ", units.minutes);
  if (sec) text += fmt::format("{:02}s ", units.seconds);
  // Only the part beyond the whole seconds counts here: 1.25 gives 250.
  if (mil) text += fmt::format("{}ms ", ToInt((time - static_cast<float>(units.total)) * 1000));
  return text;
}

std::string TimeUtils::TimeToStringDHM(float time) {
  const Units units(time);
  const std::string minutes = units.minutes > 0 ? fmt::format("{:02}m ", units.minutes) : "";
  return Limited({{units.days, 'd'}, {units.hoursOfDay, 'h'}}, 2) + minutes;
}

std::string TimeUtils::TimeToStringAuto(float time, int maxUnits) {
  const Units units(time);
  return Limited({{units.hours, 'h'}, {units.minutes, 'm'}, {units.seconds, 's'}}, maxUnits);
}

std::string TimeUtils::TimeToStringFromDays(float time, int maxUnits) {
  const Units units(time);
  // One minute is added to those completed, so 59 seconds show "1m " and 3599 seconds "60m ".
  if (units.days < 1 && (units.hours < 1 || maxUnits < 1)) return fmt::format("{}m ", units.minutes + 1);
  return Limited({{units.days, 'd'}, {units.hoursOfDay, 'h'}, {units.minutes, 'm'}}, maxUnits);
}

std::string TimeUtils::TimeToStringFloatSec(float time) {
  const Units units(time);
  const float seconds = std::fmod(time, static_cast<float>(kMinute));
  std::string text = Limited({{units.hours, 'h'}, {units.minutes, 'm'}}, 2);
  if (seconds > 0 && units.hours < 1) {
    // Fractions show only under a minute: 1.25 gives "1.25s", but 125.5 gives "2m 5s". From an
    // hour on, seconds are left out.
    text += units.minutes > 0 ? fmt::format("{}s", units.seconds) : FractionalSeconds(seconds);
  }
  return text.empty() ? "0" : text;
}

std::string TimeUtils::TimeToStringLargestHMSM(float time) {
  if (time >= 1) return TimeToStringLargestHMS(time);
  if (time < 0.1f) return "0s";
  const int tenths = CeilToInt(time * 10);
  // Rounding up can reach a full second: 0.31 gives 4 tenths, but 0.95 gives 10 and so "1s".
  return tenths < 10 ? fmt::format("0.{}s", tenths) : "1s";
}

std::string TimeUtils::TimeToStringLargestHMS(float time) {
  // Anything over a full unit counts as the next: 3601 seconds show "2h" and 61 show "2m".
  if (time >= kHour) return fmt::format("{}h", CeilToInt(time / kHour));
  if (time >= kMinute) return fmt::format("{}m", CeilToInt(time / kMinute));
  return fmt::format("{}s", std::max(0, CeilToInt(time)));
}
