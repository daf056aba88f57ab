/*
 * Converts spans and dates between ticks, calendar fields and text. Both parsers drive a Scanner
 * that eats the text from the front and remembers any mismatch, so they can read field after field
 * and ask Succeeded at the end. Calendar work goes through std::chrono's day count, shifted so
 * that day 0 is 0001-01-01. Sums are clamped, spans to a symmetric limit and dates to the range of
 * DateTime.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/base/math.h"

namespace {
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kLastTick = 3'652'059 * kTicksPerDay - 1;
// One day less than int64_t could hold in ticks, so Parse can add a time of day under 24 hours to
// it without overflow.
constexpr int64_t kLongestSpanInDays = 10'675'198;

// Walks a date or duration text. One mismatch spoils the whole reading.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) {}

  bool Accept(char c) {
    const bool found = rest.starts_with(c);
    if (found) rest.remove_prefix(1);
    return found;
  }
  void Expect(char c) { good &= Accept(c); }

  int Number(int highest) {
    // At least one digit is required. Reading stops as soon as the value passes the limit, so a
    // long run of digits cannot overflow: with a limit of 59, "612" stops at 61 and fails. After
    // any failure the result is 0, which keeps the callers' arithmetic in range.
    good &= AtDigit();
    int64_t value = 0;
    while (AtDigit() && value <= highest) value = value * 10 + TakeDigit();
    good &= value <= highest;
    return good ? static_cast<int>(value) : 0;
  }

  // ":mm:ss[.fffffff]" after the hours, as ticks.
  int64_t TimeOfDay(int hours) {
    Expect(':');
    const int minutes = Number(59);
    const int seconds = Accept(':') ? Number(59) : 0;
    int64_t ticks = (hours * int64_t{3600} + minutes * 60 + seconds) * kTicksPerSecond;
    if (Accept('.')) {
      // The first digit is worth a tenth of a second: ".25" adds 2 * 1,000,000 + 5 * 100,000
      // ticks. From the eighth digit on the unit is 0, so further digits are consumed but add
      // nothing.
      for (int64_t unit = kTicksPerSecond / 10; AtDigit(); unit /= 10) ticks += TakeDigit() * unit;
    }
    return ticks;
  }

  bool Succeeded() const { return good && rest.empty(); }

 private:
  bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }
  int TakeDigit() {
    const int digit = rest[0] - '0';
    rest.remove_prefix(1);
    return digit;
  }

  std::string_view rest;
  bool good = true;
};

std::chrono::year_month_day CalendarDay(const DateTime::Parts& parts) {
  return std::chrono::year(parts.year) / parts.month / parts.day;
}
}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr double kLimit = kLongestSpanInDays * kTicksPerDay;
  // NaN needs its own test, since Clamp would turn it into the lower limit. The clamp keeps
  // llround within int64_t.
  return {std::isnan(seconds) ? 0 : std::llround(Clamp(seconds * kTicksPerSecond, -kLimit, kLimit))};
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  Scanner scanner(text);
  const bool negative = scanner.Accept('-');
  // Only a following '.' shows whether this number was days or hours, so it gets the looser limit.
  // In "2.03:04:05" the exchange moves the 2 into days and leaves 3 in hours.
  int hours = scanner.Number(kLongestSpanInDays);
  const int days = scanner.Accept('.') ? std::exchange(hours, scanner.Number(23)) : 0;
  // Without a day part the first number has not yet been held to 23, so "30:00:00" is refused
  // here.
  if (hours > 23) return std::nullopt;
  const int64_t ticks = days * kTicksPerDay + scanner.TimeOfDay(hours);
  if (!scanner.Succeeded()) return std::nullopt;
  return TimeSpan{negative ? -ticks : ticks};
}

std::string TimeSpan::ToString() const {
  // INT64_MIN has no positive counterpart; raising it by one tick makes the negation valid.
  if (ticks < 0) return "-" + TimeSpan{-std::max(ticks, -INT64_MAX)}.ToString();
  std::string text = Days() > 0 ? fmt::format("{}.", Days()) : "";
  text += fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
  if (ticks % kTicksPerSecond != 0) text += fmt::format(".{:07}", ticks % kTicksPerSecond);
  return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  constexpr __int128 kLimit = kLongestSpanInDays * kTicksPerDay;
  // The sum is formed in 128 bits, where two 64-bit values cannot overflow, and only then clamped
  // and narrowed.
  return {static_cast<int64_t>(Clamp(__int128{ticks} + other.ticks, -kLimit, kLimit))};
}

DateTime DateTime::From(Parts parts, bool utc) {
  const int64_t days = std::chrono::sys_days(CalendarDay(parts)).time_since_epoch().count() + kDaysBeforeUnixEpoch;
  return {days * kTicksPerDay + (parts.hour * 3600 + parts.minute * 60 + parts.second) * kTicksPerSecond, utc};
}

DateTime DateTime::FromUnixSeconds(double seconds) {
  return DateTime{kDaysBeforeUnixEpoch * kTicksPerDay, true} + TimeSpan::FromSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner(text);
  Parts parts;
  parts.year = scanner.Number(9999);
  scanner.Expect('-');
  parts.month = scanner.Number(12);
  scanner.Expect('-');
  parts.day = scanner.Number(31);
  // Number lets year 0 through, and ok() catches days the month lacks, such as 30 February. Both
  // must pass before From converts the date.
  if (parts.year < 1 || !CalendarDay(parts).ok()) return std::nullopt;

  DateTime result = From(parts, true);
  // The argument is evaluated before TimeOfDay runs, so the hours are consumed first and the ':'
  // after them.
  if (scanner.Accept('T') || scanner.Accept(' ')) result.ticks += scanner.TimeOfDay(scanner.Number(23));
  // An offset is undone to reach UTC, hence the reversed signs: "12:00+02:00" becomes 10:00 and
  // stays marked as UTC. With no zone at all the ticks stay as read and utc becomes false.
  if (const int sign = scanner.Accept('+') ? -1 : scanner.Accept('-') ? 1 : 0) {
    result = result + TimeSpan{sign * scanner.TimeOfDay(scanner.Number(14))};
  } else {
    result.utc = scanner.Accept('Z');
  }
  if (!scanner.Succeeded()) return std::nullopt;
  return result;
}

DateTime::Parts DateTime::Split() const {
  using namespace std::chrono;
  // Counts on ticks not being negative, since `/` and `%` round toward zero and would split an
  // earlier moment wrongly.
  const year_month_day date{sys_days(days(ticks / kTicksPerDay - kDaysBeforeUnixEpoch))};
  const TimeSpan time{ticks % kTicksPerDay};
  return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())), time.Hours(), time.Minutes(),
          time.Seconds()};
}

double DateTime::UnixSeconds() const { return TimeSpan{ticks - kDaysBeforeUnixEpoch * kTicksPerDay}.TotalSeconds(); }

std::string DateTime::ToString() const {
  const Parts p = Split();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", p.year, p.month, p.day, p.hour, p.minute, p.second,
                     ticks % kTicksPerSecond, utc ? "Z" : "");
}

DateTime DateTime::operator+(TimeSpan span) const {
  return {Clamp<int64_t>((TimeSpan{ticks} + span).ticks, 0, kLastTick), utc};
}
