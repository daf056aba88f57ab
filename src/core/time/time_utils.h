#pragma once

#include <string>

// Durations, given in seconds, as the player reads them.
namespace TimeUtils {
// The chosen units of "1h 02m 05s 250ms ". One that is left out is dropped, not carried.
std::string TimeToString(float time, bool hr, bool min, bool sec, bool mil);
// "2d 3h 05m "
std::string TimeToStringDHM(float time);
// "1h 2m 5s ", without the units that are 0.
std::string TimeToStringAuto(float time, int maxUnits);
// "2d 3h 5m "; under an hour, the minutes rounded up.
std::string TimeToStringFromDays(float time, int maxUnits);
// "2m 5s", "1.25s", "250ms"
std::string TimeToStringFloatSec(float time);
// The largest unit alone, rounded up: "2m", "0.4s".
std::string TimeToStringLargestHMSM(float time);
std::string TimeToStringLargestHMS(float time);
}  // namespace TimeUtils

namespace Extensions {
using TimeUtils::TimeToString;
}
