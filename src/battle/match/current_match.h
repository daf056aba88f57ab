#pragma once

#include "battle/match/base_match_manager.h"

// The director of the running match, for code that only ever runs inside one.
inline BaseMatchManager& Match() { return *BaseMatchManager::Instance; }
