#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;

// A length of time in ticks of 100 ns. Sums saturate rather than overflow.
struct TimeSpan {
  int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  // Reads what ToString writes.
  static std::optional<TimeSpan> Parse(std::string_view text);

  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  // "[-][d.]hh:mm:ss[.fffffff]"
  std::string ToString() const;

  TimeSpan operator+(TimeSpan other) const;
  auto operator<=>(const TimeSpan&) const = default;
};

// A moment from year 1 to year 9999, in ticks since the first of them.
struct DateTime {
  struct Parts {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };

  int64_t ticks = 0;
  // Only marks the text form; it takes no part in comparisons.
  bool utc = false;

  static DateTime From(Parts parts, bool utc = true);
  static DateTime FromUnixSeconds(double seconds);
  // ISO 8601; the time, its fraction and the zone are optional.
  static std::optional<DateTime> Parse(std::string_view text);

  Parts Split() const;
  // The midnight that began this day.
  DateTime Date() const { return {ticks - ticks % kTicksPerDay, utc}; }
  double UnixSeconds() const;
  // "2026-01-31T09:05:00.0000000Z"
  std::string ToString() const;

  DateTime operator+(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};
