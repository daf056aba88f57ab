#pragma once

#include "engine/scene/component.h"

// Carries the routines of code that has no object of its own.
class RoutineHost : public Component {};

// Runs routines on a hidden host that survives scene loads.
namespace RoutineStarter {
Ref<RoutineHost> Host();
RoutineHandle Start(Routine routine);
void Stop(const RoutineHandle& routine);
}  // namespace RoutineStarter
