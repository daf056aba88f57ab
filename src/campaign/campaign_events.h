#pragma once

#include "core/events/event_manager.h"

// The selected node has been paid for: open the campaign scene.
struct EnterCampaignMode : GameEvent {};
