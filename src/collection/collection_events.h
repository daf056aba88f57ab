#pragma once

#include "core/events/event_manager.h"

// The owned cards or their order have changed.
struct UpdateInventory : GameEvent {};

// A booster's quantity or the choice of booster has changed.
struct UpdateBoosterDataEvent : GameEvent {};
