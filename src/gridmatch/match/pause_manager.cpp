/*
 * Collects the ids of those who want a pause and turns them into events that stop and restart play
 * and time.
 */
#include "gridmatch/match/pause_manager.h"

#include "engine/engine.h"
#include "gridmatch/forward.h"

REGISTER(PauseManager) {}

void PauseManager::OnEnable() {
  EventManager::AddListener(this, &PauseManager::OnPauseRequest);
  EventManager::AddListener(this, &PauseManager::OnResumeRequest);
}

void PauseManager::OnDisable() {
  EventManager::RemoveListener(this, &PauseManager::OnPauseRequest);
  EventManager::RemoveListener(this, &PauseManager::OnResumeRequest);
}

void PauseManager::OnPauseRequest(const RequestForPause_Event& event) {
  requesters.insert(event.RequestId);
  EventManager::Raise(TogglePause_Event(false, event.GlobalPause));
  EventManager::Raise(RequestForTimeStop_Event(RequestIdOf(*this)));
}

void PauseManager::OnResumeRequest(const RequestForResume_Event& event) {
  // If 7 and 9 have paused, a resume from 7 does nothing yet and one from 9 restarts play. An id
  // that asked twice needs only one resume.
  requesters.erase(event.RequestId);
  if (!requesters.empty()) return;
  EventManager::Raise(TogglePause_Event(true, event.GlobalPause));
  EventManager::Raise(RequestForTimeResume_Event(RequestIdOf(*this)));
}
