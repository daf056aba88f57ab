/*
 * Collects the ids of those who want time stopped and turns the timer on again when the last of
 * them lets go.
 */
#include "core/time/time_manager.h"

#include "engine/engine.h"

REGISTER(TimeManager) {}

void TimeManager::OnEnable() {
  EventManager::AddListener(this, &TimeManager::OnTimeStop);
  EventManager::AddListener(this, &TimeManager::OnTimeResume);
}

void TimeManager::OnDisable() {
  EventManager::RemoveListener(this, &TimeManager::OnTimeStop);
  EventManager::RemoveListener(this, &TimeManager::OnTimeResume);
}

void TimeManager::OnTimeStop(const RequestForTimeStop_Event& event) {
  // A set holds an id once, so repeated stops by one requester are ended by a single resume.
  requesters.insert(event.RequestId);
  EventManager::Raise(ToggleTimer_Event(false));
}

void TimeManager::OnTimeResume(const RequestForTimeResume_Event& event) {
  requesters.erase(event.RequestId);
  if (requesters.empty()) EventManager::Raise(ToggleTimer_Event(true));
}
