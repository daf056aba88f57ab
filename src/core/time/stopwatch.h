#pragma once

#include "core/events/core_events.h"
#include "engine/base/date_time.h"

// When the player last left the game.
struct StopwatchData {
  bool hasStarted = false;
  DateTime lastSavedDateTime;
};

// Measures the time away from the game, on the clock that the player cannot set.
class Stopwatch : public Tracked {
 public:
  explicit Stopwatch(std::shared_ptr<StopwatchData> data);

  // False from a loss of focus until it returns.
  bool IsInitialized() const { return isInitialized; }
  // Records the moment of leaving.
  void Start();
  // The whole seconds since then; 0 when it was never started.
  int GetTime();
  static DateTime LocalTime();

 private:
  // The server clock needs no network, so it is ready the moment the game is back.
  void OnAppFocus(const Events::AppFocus& event) { isInitialized = event.focus; }

  std::shared_ptr<StopwatchData> data;
  int calculatedTime = 0;
  bool isInitialized = true;
};
