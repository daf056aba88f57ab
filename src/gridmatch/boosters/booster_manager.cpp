/*
 * Instantiates a booster for each seat from the inventory's selection, publishes both to the match
 * data, and then routes game events to them. Init has to run before presses or charges have an
 * effect, because until then both references are empty. Activation and deactivation events keep
 * the shared busy flag that blocks a second booster, and the listeners are attached only while the
 * component is enabled.
 */
#include "gridmatch/boosters/booster_manager.h"

#include "board/boosters/booster_base.h"
#include "board/boosters/booster_inventory.h"
#include "board/runtime_match_data.h"
#include "engine/engine.h"
#include "gridmatch/seats/player_object_references.h"

REGISTER(BoosterManager) { FIELDS(boosterInventory, runtimeMatchData, playerSceneObjects, opponentSceneObjects); }

namespace {
bool IsRunning(Ref<BoosterBase> booster) { return booster && booster->IsActive(); }
}  // namespace

void BoosterManager::OnEnable() {
  EventManager::AddListener(this, &BoosterManager::OnBoosterActivated);
  EventManager::AddListener(this, &BoosterManager::OnBoosterDeactivated);
  EventManager::AddListener(this, &BoosterManager::OnBoosterButtonPressed);
  EventManager::AddListener(this, &BoosterManager::OnClosePanelPressed);
  EventManager::AddListener(this, &BoosterManager::ChargeBooster);
  EventManager::AddListener(this, &BoosterManager::OnInteractionToggle);
}

void BoosterManager::OnDisable() {
  EventManager::RemoveListener(this, &BoosterManager::OnBoosterActivated);
  EventManager::RemoveListener(this, &BoosterManager::OnBoosterDeactivated);
  EventManager::RemoveListener(this, &BoosterManager::OnBoosterButtonPressed);
  EventManager::RemoveListener(this, &BoosterManager::OnClosePanelPressed);
  EventManager::RemoveListener(this, &BoosterManager::ChargeBooster);
  EventManager::RemoveListener(this, &BoosterManager::OnInteractionToggle);
}

void BoosterManager::Init(Ref<GameplayGrid> grid) {
  // An empty inventory is not asked for a selection; both seats then get no booster.
  const bool stocked = !boosterInventory->items.empty();
  BoosterItemData* playerItem = stocked ? boosterInventory->PlayerSelectedBooster() : nullptr;
  BoosterItemData* opponentItem = stocked ? boosterInventory->OpponentSelectedBooster() : nullptr;
  playerCurrentBooster = Create(playerItem, grid, playerSceneObjects);
  opponentCurrentBooster = Create(opponentItem, grid, opponentSceneObjects);
  runtimeMatchData->SetPlayerBooster(playerCurrentBooster);
  runtimeMatchData->SetOpponentBooster(opponentCurrentBooster);
  // OnInit fires after both boosters are in the match data, so its listeners can read them there.
  OnInit();
  Prefs::SetInt("StartedMatchAndDidntFinish", IndexOf(boosterInventory->items, playerItem));
}

Ref<BoosterBase> BoosterManager::Create(BoosterItemData* item, Ref<GameplayGrid> grid, PlayerObjectReferences* seat) {
  // Either gap leaves the seat empty, which is why users of the two references test them first.
  if (!item || !item->mechanic) return nullptr;
  const Ref<BoosterBase> booster = Instantiate(item->mechanic, object);
  booster->Init(grid, seat, item, false);
  return booster;
}

void BoosterManager::OnInteractionToggle(const ToggleUserInteraction_Event& event) {
  canActivateBooster = event.ShouldEnableInteraction;
}

void BoosterManager::OnBoosterButtonPressed(const ActivateBooster_Event& event) {
  // Seat and turn must agree: an opponent press (false) during the local turn (true) is dropped,
  // while false with false goes on.
  if (isUsingBooster || event.PlayerBooster != runtimeMatchData->isMyTurn) return;
  // The interaction toggle binds just the local player's presses.
  if (event.PlayerBooster && !canActivateBooster) return;
  const Ref<BoosterBase> booster = event.PlayerBooster ? playerCurrentBooster : opponentCurrentBooster;
  if (booster) booster->ActivateBooster();
}

void BoosterManager::OnClosePanelPressed(const DeactivateBooster_Event&) {
  if (IsRunning(playerCurrentBooster)) playerCurrentBooster->DeactivateBooster();
  // Online, closing the panel leaves the opponent's booster running.
  if (IsRunning(opponentCurrentBooster) && !runtimeMatchData->isOnline) opponentCurrentBooster->DeactivateBooster();
}

void BoosterManager::ChargeBooster(const ChargeBooster_Event& event) {
  // Tested when the request arrives, not again after the delay.
  if (IsRunning(playerCurrentBooster) || IsRunning(opponentCurrentBooster)) return;
  StartRoutine(ChargeAfter(event.Delay, event.IsPlayerBooster));
}

Routine BoosterManager::ChargeAfter(float delay, bool isPlayerBooster) {
  co_await Seconds(delay);
  // Looked up after the wait, so the seat's booster of that moment is charged.
  const Ref<BoosterBase> booster = isPlayerBooster ? playerCurrentBooster : opponentCurrentBooster;
  if (booster) booster->Charge();
}
