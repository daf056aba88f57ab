#pragma once

#include "core/events/event_manager.h"

// Asks for the match scene.
struct QuickGame_Event : GameEvent {};

// An order match is over.
struct EndMatch_Event : GameEvent {
  explicit EndMatch_Event(int reason = 0) : Reason(reason) {}

  int Reason = 0;
};
