#pragma once

#include "core/events/event_manager.h"
#include "engine/scene/scene_object.h"

class BoosterItemData;

// Asks a side's booster to fire.
struct ActivateBooster_Event : GameEvent {
  explicit ActivateBooster_Event(bool playerBooster) : PlayerBooster(playerBooster) {}

  bool PlayerBooster = false;
};

// Asks whichever booster is running to stop.
struct DeactivateBooster_Event : GameEvent {};

struct BoosterCharged_Event : GameEvent {
  BoosterCharged_Event(float currentCharge, float maxCharge) : CurrentCharge(currentCharge), MaxCharge(maxCharge) {}

  float CurrentCharge = 0;
  float MaxCharge = 0;
};

struct BoosterFull_Event : GameEvent {};
struct BoosterActivated_Event : GameEvent {};
struct BoosterDeactivated_Event : GameEvent {};
struct BoosterUsed_Event : GameEvent {};

// Asks for one serve of charge, earned at the trigger point.
struct ChargeBooster_Event : GameEvent {
  ChargeBooster_Event(Ref<SceneObject> triggerPoint, float delay, bool isPlayerBooster)
      : TriggerPoint(triggerPoint), Delay(delay), IsPlayerBooster(isPlayerBooster) {}

  Ref<SceneObject> TriggerPoint;
  float Delay = 0;
  bool IsPlayerBooster = false;
};

struct ChangeBooster_Event {
  BoosterItemData* itemData = nullptr;
};
