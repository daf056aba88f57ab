/*
 * Keeps one booster per side for the length of a match and passes charges, activations and endings
 * on to it. Init must run before a booster can do anything; until then the charge and activation
 * handlers find no booster and do nothing. Charges come from score changes or from direct calls,
 * such as the one a bot makes after a paid summon, while activation and closing arrive as events.
 */
#include "battle/boosters/booster_manager_td.h"

#include "board/boosters/booster_base.h"
#include "board/boosters/booster_inventory.h"
#include "board/runtime_match_data.h"
#include "engine/engine.h"

REGISTER(BoosterManager_TD) { FIELDS(boosterInventory, runtimeMatchData, opponentBoosterIcon, playerBoosterIcon); }

void BoosterManager_TD::OnEnable() {
  EventManager::AddListener(this, &BoosterManager_TD::OnBoosterButtonPressed);
  EventManager::AddListener(this, &BoosterManager_TD::OnClosePanelPressed);
  // Both scores lead to the same handler, which decides by the turn whose booster to charge.
  runtimeMatchData->OnPlayerScoreChanged.Add(this, &BoosterManager_TD::OnScoreChanged);
  runtimeMatchData->OnOpponentScoreChanged.Add(this, &BoosterManager_TD::OnScoreChanged);
  boosterInventory->OnPlayerBoosterChanged.Add(this, &BoosterManager_TD::PrintSelectedBooster);
}

// Mirrors OnEnable: whatever is subscribed there has to be taken off here, or a disabled manager
// would still be called.
void BoosterManager_TD::OnDisable() {
  EventManager::RemoveListener(this, &BoosterManager_TD::OnBoosterButtonPressed);
  EventManager::RemoveListener(this, &BoosterManager_TD::OnClosePanelPressed);
  runtimeMatchData->OnPlayerScoreChanged.RemoveAll(this);
  runtimeMatchData->OnOpponentScoreChanged.RemoveAll(this);
  boosterInventory->OnPlayerBoosterChanged.RemoveAll(this);
}

void BoosterManager_TD::Init(Ref<GameplayGrid> grid) {
  // The tutorial sets a match up twice.
  DeactivateBoosters();
  // The boosters were ended just above, while they could still give their cells back; once
  // destroyed they no longer could.
  for (const Ref<BoosterBase>& earlier : {playerCurrentBooster, opponentCurrentBooster}) {
    if (earlier) Destroy(earlier->object);
  }
  playerCurrentBooster = Create(boosterInventory->PlayerSelectedBooster(), grid, playerBoosterIcon);
  runtimeMatchData->SetPlayerBooster(playerCurrentBooster);
  opponentCurrentBooster = Create(boosterInventory->OpponentSelectedBooster(), grid, opponentBoosterIcon);
  runtimeMatchData->SetOpponentBooster(opponentCurrentBooster);
  // Raised last, so that listeners find both boosters made and known to the match data.
  OnInit();
}

Ref<BoosterBase> BoosterManager_TD::Create(BoosterItemData* item, Ref<GameplayGrid> grid, Ref<Image> icon) {
  // A selection that was taken back leaves the side with the first booster, like one never made.
  if (!item) item = boosterInventory->items.at(0);
  const Ref<BoosterBase> booster = Instantiate(item->mechanic, object);
  booster->Init(grid, nullptr, item, false);
  if (icon) icon->sprite = item->graphics;
  return booster;
}

void BoosterManager_TD::ChargePlayerBooster() {
  if (playerCurrentBooster) playerCurrentBooster->Charge();
}

void BoosterManager_TD::ChargeOpponentBooster() {
  if (opponentCurrentBooster) opponentCurrentBooster->Charge();
}

void BoosterManager_TD::OnBoosterButtonPressed(const ActivateBooster_Event& event) {
  // The event names the side, not the booster: a bot sends false and so fires the opponent's.
  const Ref<BoosterBase> booster = event.PlayerBooster ? playerCurrentBooster : opponentCurrentBooster;
  if (booster) booster->ActivateBooster();
}

void BoosterManager_TD::DeactivateBoosters() {
  for (const Ref<BoosterBase>& booster : {playerCurrentBooster, opponentCurrentBooster}) {
    if (booster && booster->IsActive()) booster->DeactivateBooster();
  }
}

// The turn counts, not which score changed. With isMyTurn set and a playerScore of 120, only the
// player's booster is charged, even if the call came from the opponent's score. A score of 0
// charges nothing.
void BoosterManager_TD::OnScoreChanged() {
  const RuntimeMatchData& match = *runtimeMatchData;
  if (match.isMyTurn && match.playerScore > 0) ChargePlayerBooster();
  if (!match.isMyTurn && match.opponentScore > 0) ChargeOpponentBooster();
}

void BoosterManager_TD::PrintSelectedBooster() {
  const BoosterItemData* booster = boosterInventory->PlayerSelectedBooster();
  Log::Error("Player booster : {}", booster ? booster->name : "");
}
