#pragma once

#include "engine/base/date_time.h"

// The calendar. For the passing of frames see Time.
namespace Clock {
// The device's clock, which its owner can set to anything.
DateTime UtcNow();
DateTime LocalNow();
// The time that timers and energy trust. It needs no network, ignores changes to the device's
// clock during a run, and never runs backwards, not even from one run to the next.
DateTime ServerNow();

// From now on the clocks stand still but for Advance, so that scripted play is repeatable.
void Script(DateTime utcNow);
void Advance(TimeSpan span);

// The engine calls these around a run, with the preferences loaded.
void Restore();
void Remember();
}  // namespace Clock
