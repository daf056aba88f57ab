#pragma once

#include <set>

#include "core/events/core_events.h"
#include "engine/scene/component.h"
#include "gridmatch/forward.h"

class Slider;

// A customer's patience. Each required item of the order buys some time, which runs out in either
// seat's turn.
class ConsumerTimer : public Component {
 public:
  Ref<Slider> timerSlider;
  Ref<Consumer> consumer;
  Callback<> OnSecondsElapsed;

  float Seconds() const { return seconds; }
  float SecondsElapsed() const { return secondsElapsed; }
  void SetSecondsElapsed(float elapsed);
  // The share of the order's time that is used up.
  float GetTimerPercentage() const;

  // The timer runs only while nobody holds it. A hold outlasts the order.
  void DisableTimer(int requestId);
  void EnableTimer(int requestId);

  virtual void StartTimer(float orderSeconds);
  virtual void UpdateSlider();
  virtual void OrderExpired();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnOrderReceived(const RecipeList& order, int consumerId);
  Routine StartTimerRoutine(RecipeList order);
  void ToggleTimer(const TogglePause_Event& event);

  std::set<int> timerRequests;
  float seconds = 0;
  float secondsElapsed = 0;
  bool timerIsRunning = false;
  bool isPaused = false;
  RoutineHandle pendingStart;
};
