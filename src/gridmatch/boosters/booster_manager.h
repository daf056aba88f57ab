#pragma once

#include "board/boosters/booster_events.h"
#include "core/events/core_events.h"
#include "gridmatch/forward.h"

class BoosterBase;
class BoosterInventory;
class BoosterItemData;

// Gives each seat of an order match its chosen booster, charges them on request, and fires them in
// their own seat's turn, one at a time.
class BoosterManager : public Component {
 public:
  BoosterInventory* boosterInventory = nullptr;
  RuntimeMatchData* runtimeMatchData = nullptr;
  PlayerObjectReferences* playerSceneObjects = nullptr;
  PlayerObjectReferences* opponentSceneObjects = nullptr;
  Callback<> OnInit;

  void Init(Ref<GameplayGrid> grid);

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Empty for a seat that has none.
  Ref<BoosterBase> Create(BoosterItemData* item, Ref<GameplayGrid> grid, PlayerObjectReferences* seat);
  void OnBoosterActivated(const BoosterActivated_Event&) { isUsingBooster = true; }
  void OnBoosterDeactivated(const BoosterDeactivated_Event&) { isUsingBooster = false; }
  void OnInteractionToggle(const ToggleUserInteraction_Event& event);
  void OnBoosterButtonPressed(const ActivateBooster_Event& event);
  void OnClosePanelPressed(const DeactivateBooster_Event&);
  void ChargeBooster(const ChargeBooster_Event& event);
  Routine ChargeAfter(float delay, bool isPlayerBooster);

  Ref<BoosterBase> playerCurrentBooster;
  Ref<BoosterBase> opponentCurrentBooster;
  // Perks and mini-boosters count too.
  bool isUsingBooster = false;
  bool canActivateBooster = true;
};
