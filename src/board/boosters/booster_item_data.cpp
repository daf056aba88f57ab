/*
 * Registers the booster data and runs the recharge wait on a named timer. ResetTimer starts the
 * wait, and the other two methods read it back by the same id, built from the item's name.
 */
#include "board/boosters/booster_item_data.h"

#include "core/time/timers.h"
#include "core/ui/images_container.h"
#include "engine/engine.h"

REGISTER_ENUM(BoosterCategory, Bronze, Silver, Gold, Diamond, DoubleDiamond);
REGISTER(BoosterSaveData, InventoryItemSaveData) { FIELDS(LastTimeUsed, NumberOfTimesSelected, Unlocked); }
REGISTER(BoosterItemData) {
  FIELDS(category, price, isRefillable, unlockedByDefault, rechargeTime, maxChargeAmount, chargeAmountPerServe,
         graphics, lockedGraphics, images, mechanic);
}
REGISTER(NullBoosterItemData, BoosterItemData) {}

// A rechargeTime of 0 or less means no wait, so the timer is not looked up.
bool BoosterItemData::IsWaitingForRecharge() const { return rechargeTime > 0 && !Timers::IsFinished(TimerId()); }

int BoosterItemData::RemainingWaitTime() const { return Timers::GetRemaining(TimerId()); }

void BoosterItemData::ResetTimer() {
  constexpr int kSecondsPerMinute = 60;
  if (rechargeTime <= 0 || !isRefillable) return;
  if (Timers::Exists(TimerId())) return Timers::Reset(TimerId());
  // Reached only while no such timer exists; a rechargeTime of 30 registers 1800 seconds.
  Timers::Register(TimerId(), rechargeTime * kSecondsPerMinute);
}
