/*
 * Starts routines on one shared host, made on first use and made again if the held reference has
 * become empty.
 */
#include "core/util/routine_starter.h"

#include "engine/engine.h"

Ref<RoutineHost> RoutineStarter::Host() {
  static Ref<RoutineHost> host;
  if (!host) {
    host = SceneObject::Create("RoutineHost")->AddComponent<RoutineHost>();
    host->object->KeepAcrossScenes();
  }
  return host;
}

RoutineHandle RoutineStarter::Start(Routine routine) { return Host()->StartRoutine(std::move(routine)); }

void RoutineStarter::Stop(const RoutineHandle& routine) { routine.Stop(); }
