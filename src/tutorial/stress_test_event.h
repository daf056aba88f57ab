#pragma once

#include "core/events/event_manager.h"

// Asks the root to open the stress-test scene.
struct StressTest_Event : GameEvent {};
