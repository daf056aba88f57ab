/*
 * Runs a point's timer from raw to done to burnt, calling OnDone and OnBurnt at most once per
 * cooking.
 */
#include "gridmatch/kitchen/station.h"

#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER(CookingPoint) { FIELDS(TimerImage, CanOverPrepare); }

void CookingPoint::PlaySound(const std::string& id, float playTime) {
  if (!id.empty()) EventManager::Raise(PlaySoundEvent(id, true, true, 1, false, playTime, 1, false));
}

void CookingPoint::StartCooking() {
  timer = 0;
  wasDone = wasBurnt = false;
  TimerImage->SetFill(0);
  TimerImage->object->SetActive(true);
}

void CookingPoint::Step(float seconds) {
  if (!IsOccupied() || wasBurnt || (wasDone && !CanOverPrepare)) return;
  timer += seconds;
  TimerImage->SetFill(Time() > 0 ? timer / Time() : 1);
  // With Time() 5 and BurnTime() 3 a dish burns at 8. One long step from 4 to 8 lands here
  // directly and skips OnDone.
  if (IsOverPrepared()) {
    wasBurnt = true;
    OnBurnt();
  } else if (IsDonePreparing() && !wasDone) {
    wasDone = true;
    TimerImage->object->SetActive(false);
    OnDone();
  }
}
