/*
 * Reads the system's clocks, or a scripted time in their place, and builds server time from them:
 * a starting point plus the uptime passed since. Restore sets the starting point, and Remember
 * stores the time reached, which the next Restore takes as its lower bound.
 */
#include "engine/platform/clock.h"

#include <ctime>

#include "engine/base/process_state.h"
#include "engine/platform/prefs.h"

namespace {
constexpr std::string_view kLatestTimeKey = "_ServerClock";

std::optional<DateTime> scriptedNow;
TimeSpan scriptedUptime;
DateTime serverAtStart;
TimeSpan uptimeAtStart;
[[maybe_unused]] const bool kKept = ProcessState::Keep(scriptedNow, scriptedUptime, serverAtStart, uptimeAtStart);

TimeSpan ReadClock(clockid_t id) {
  timespec time{};
  clock_gettime(id, &time);
  // A tick is 100 nanoseconds, so 1,500 of them make 15 ticks.
  return {time.tv_sec * kTicksPerSecond + time.tv_nsec / 100};
}

// Counts on while the device sleeps.
TimeSpan Uptime() { return scriptedNow ? scriptedUptime : ReadClock(CLOCK_BOOTTIME); }
}  // namespace

DateTime Clock::UtcNow() {
  return scriptedNow ? *scriptedNow : DateTime::FromUnixSeconds(0) + ReadClock(CLOCK_REALTIME);
}

DateTime Clock::LocalNow() {
  const DateTime utc = UtcNow();
  const time_t seconds = static_cast<time_t>(utc.UnixSeconds());
  tm local{};
  localtime_r(&seconds, &local);
  return {(utc + TimeSpan{local.tm_gmtoff * kTicksPerSecond}).ticks, false};
}

DateTime Clock::ServerNow() { return serverAtStart + TimeSpan{Uptime().ticks - uptimeAtStart.ticks}; }

void Clock::Script(DateTime utcNow) { scriptedNow = utcNow; }

void Clock::Advance(TimeSpan span) {
  if (!scriptedNow) return;
  scriptedNow = *scriptedNow + span;
  // A step back moves the calendar alone, so ServerNow does not follow it.
  if (span.ticks > 0) scriptedUptime = scriptedUptime + span;
}

void Clock::Restore() {
  const DateTime latest = DateTime::Parse(Prefs::GetString(kLatestTimeKey)).value_or(DateTime{});
  serverAtStart = {std::max(UtcNow(), latest).ticks, true};
  // Script has to come before this, or later readings of Uptime would be measured against another
  // clock.
  uptimeAtStart = Uptime();
}

void Clock::Remember() { Prefs::SetString(kLatestTimeKey, ServerNow().ToString()); }
