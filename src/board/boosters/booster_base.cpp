/*
 * Runs a booster's cycle of charging, firing and stopping, and reports the steps through callbacks
 * and global events. Firing spends no charge here: Consume empties it, and Done reports the end
 * but leaves the booster active. Until DeactivateBooster or SetIsActive clears that flag, Charge
 * and ActivateBooster do nothing.
 */
#include "board/boosters/booster_base.h"

#include "board/boosters/booster_events.h"
#include "board/boosters/booster_item_data.h"
#include "core/events/core_events.h"
#include "engine/engine.h"

REGISTER(BoosterBase) {}

void BoosterBase::Init(Ref<GameplayGrid> matchGrid, PlayerObjectReferences* sceneObjects, BoosterItemData* data,
                       bool nonConsumable) {
  grid = matchGrid;
  playerSceneObjects = sceneObjects;
  boosterData = data;
  isNonConsumable = nonConsumable;
  // Comes last because listeners may call IsCharged, which reads the data set above.
  SetCurrentCharge(0);
}

bool BoosterBase::IsCharged() const { return currentCharge >= boosterData->maxChargeAmount; }

void BoosterBase::SetCurrentCharge(float charge) {
  currentCharge = charge;
  OnCurrentChargeChanged();
}

void BoosterBase::SetIsActive(bool active) {
  // Both callbacks run before the flag changes, so a listener still reads the old IsActive.
  if (active && !isActive) OnBoosterActivated();
  if (!active && isActive) OnBoosterDeactivated();
  isActive = active;
}

void BoosterBase::Charge() {
  if (isActive || IsCharged()) return;
  // Not capped: at 4 a serve and a maximum of 10 the charge goes 4, 8, 12 and then stops.
  SetCurrentCharge(currentCharge + boosterData->chargeAmountPerServe);
  EventManager::Raise(BoosterCharged_Event(currentCharge, boosterData->maxChargeAmount));
  if (IsCharged()) EventManager::Raise(BoosterFull_Event());
}

void BoosterBase::ActivateBooster(const Arguments& param) {
  if (isActive || (!IsCharged() && !isNonConsumable)) return;
  SetIsActive(true);
  EventManager::Raise(ToggleUserInteraction_Event(false));
  EventManager::Raise(BoosterActivated_Event());
  ActivatedBooster(param);
}

void BoosterBase::Consume() {
  SetCurrentCharge(0);
  OnBoosterConsume();
}

void BoosterBase::Done() {
  EventManager::Raise(ToggleUserInteraction_Event(true));
  EventManager::Raise(BoosterUsed_Event());
  OnBoosterDone();
}

void BoosterBase::DeactivateBooster() {
  SetIsActive(false);
  EventManager::Raise(ToggleUserInteraction_Event(true));
  EventManager::Raise(BoosterDeactivated_Event());
}
