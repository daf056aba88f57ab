#pragma once

#include "core/events/event_manager.h"

// A quiet moment in the menu, at which the player may be invited to the survey.
struct CHECK_FOR_SURVEY : GameEvent {};
