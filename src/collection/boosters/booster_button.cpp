/*
 * Raises the event that activates a booster while the match allows it; at other times a press is
 * only logged.
 */
#include "collection/boosters/booster_button.h"

#include "battle/match/base_match_manager.h"
#include "board/boosters/booster_events.h"
#include "engine/engine.h"

REGISTER(BoosterButton) { METHODS(OnBoosterClick); }

void BoosterButton::OnBoosterClick() {
  if (BaseMatchManager::Instance->CanUseBooster) EventManager::Raise(ActivateBooster_Event(true));
  Log::Info("Booster button pressed");
}
