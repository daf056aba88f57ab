/*
 * Counts down the time of a customer's order. A new order holds the timer, and a routine adds up
 * its seconds and starts the clock at the end of the frame. From then on each update passes
 * through SetSecondsElapsed, which moves the slider and lets the order expire once its time is
 * used up. The timer's own hold shares timerRequests with those of others, so it runs only when
 * the set is empty.
 */
#include "gridmatch/customers/consumer_timer.h"

#include "board/grid/ingredient_data.h"
#include "core/util/routine_starter.h"
#include "engine/engine.h"
#include "gridmatch/customers/consumer.h"
#include "gridmatch/recipes/recipe.h"

REGISTER(ConsumerTimer) { FIELDS(timerSlider, consumer); }

void ConsumerTimer::OnCreate() {
  consumer->OnOrderReceived.Add(this, &ConsumerTimer::OnOrderReceived);
  EventManager::AddListener(this, &ConsumerTimer::ToggleTimer);
}

void ConsumerTimer::OnUpdate() {
  if (timerIsRunning && !isPaused) SetSecondsElapsed(secondsElapsed + Time::Delta());
}

void ConsumerTimer::OnDestroy() {
  // A start still waiting for the end of the frame must not run on a destroyed timer.
  pendingStart.Stop();
  consumer->OnOrderReceived.Remove(this, &ConsumerTimer::OnOrderReceived);
  EventManager::RemoveListener(this, &ConsumerTimer::ToggleTimer);
}

void ConsumerTimer::SetSecondsElapsed(float elapsed) {
  secondsElapsed = elapsed;
  UpdateSlider();
  OnSecondsElapsed();
}

float ConsumerTimer::GetTimerPercentage() const {
  // The slider shows what is left: 5 of 20 seconds give 1 - 5 / 20 = 0.75. An order of no time
  // counts as used up.
  return timerSlider->maxValue > 0 ? 1 - timerSlider->value / timerSlider->maxValue : 1;
}

void ConsumerTimer::DisableTimer(int requestId) {
  // Holds form a set, so one id that holds twice is released by a single EnableTimer.
  timerRequests.insert(requestId);
  timerIsRunning = false;
}

void ConsumerTimer::EnableTimer(int requestId) {
  timerRequests.erase(requestId);
  if (timerRequests.empty()) timerIsRunning = true;
}

void ConsumerTimer::OnOrderReceived(const RecipeList& order, int) {
  // What was left of the last order's time must not run out on this one.
  DisableTimer(RequestIdOf(*this));
  pendingStart.Stop();
  pendingStart = RoutineStarter::Start(StartTimerRoutine(order));
}

Routine ConsumerTimer::StartTimerRoutine(RecipeList order) {
  float total = 0;
  for (const RecipePtr& recipe : order) {
    if (!recipe) continue;
    for (const Recipe::Ingredient& entry : recipe->ingredients) total += entry.Data->time;
  }
  // SetOrder clears wasServed only after calling its listeners. Without this wait, an order of no
  // time that follows a served one would not expire.
  co_await EndOfFrame();
  StartTimer(total);
}

void ConsumerTimer::StartTimer(float orderSeconds) {
  timerSlider->maxValue = seconds = orderSeconds;
  EnableTimer(RequestIdOf(*this));
  // Last, because an order of no time expires right here and must leave the timer stopped.
  SetSecondsElapsed(0);
}

void ConsumerTimer::UpdateSlider() {
  timerSlider->SetValue(seconds - secondsElapsed);
  if (!consumer->wasServed && seconds <= secondsElapsed) OrderExpired();
}

void ConsumerTimer::OrderExpired() {
  // The hold stops OnUpdate from expiring the same order again in the next frame.
  DisableTimer(RequestIdOf(*this));
  consumer->OrderExpired();
}

void ConsumerTimer::ToggleTimer(const TogglePause_Event& event) {
  // A pause that is not global is ignored, while a resume of either kind ends the pause.
  if (event.ShouldResume || event.GlobalPause) isPaused = !event.ShouldResume;
}
