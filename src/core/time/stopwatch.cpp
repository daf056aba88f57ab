/*
 * Stores the server time on leaving and subtracts it from the server time on return, in data
 * shared with its owner.
 */
#include "core/time/stopwatch.h"

#include "engine/engine.h"

REGISTER(StopwatchData) { FIELDS(hasStarted, lastSavedDateTime); }

Stopwatch::Stopwatch(std::shared_ptr<StopwatchData> data) : data(std::move(data)) {
  EventManager::AddListener(this, &Stopwatch::OnAppFocus);
}

void Stopwatch::Start() {
  if (data) *data = {.hasStarted = true, .lastSavedDateTime = Clock::ServerNow()};
}

int Stopwatch::GetTime() {
  if (!data || !data->hasStarted) return 0;
  // A server time earlier than the saved one counts as no time away.
  calculatedTime = std::max(0, ToInt((Clock::ServerNow() - data->lastSavedDateTime).TotalSeconds()));
  return calculatedTime;
}

// Shifts the device's local time by its clock's error, keeping its time zone.
DateTime Stopwatch::LocalTime() { return Clock::LocalNow() + (Clock::ServerNow() - Clock::UtcNow()); }
