/*
 * Lends cells of the other side to the booster's owner for a limited time. Activation picks random
 * cells, flips their ownership, gives the side a copy of the list and starts the RunOut timer. A
 * cell goes back either when its owner taps it or when the booster ends, and both ways lead
 * through GiveBack, which keeps the list, the cell and the side's copy in step.
 */
#include "battle/boosters/proto_booster.h"

#include "battle/boosters/mask_cell.h"
#include "battle/match/base_match_manager.h"
#include "battle/match/match_events.h"
#include "battle/sides/player_manager.h"
#include "battle/sides/text_manager.h"
#include "board/grid/gameplay_grid.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "core/sound/sound_events.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"

REGISTER(ProtoBooster, BoosterBase) { FIELDS(duration, noOfCells, isNullBooster); }

void ProtoBooster::OnEnable() { matchManager = BaseMatchManager::Instance; }

void ProtoBooster::OnStart() {
  if (isNullBooster) HideDisplay();
}

Ref<PlayerManager> ProtoBooster::Side() const {
  return isPlayerBooster ? matchManager->player : matchManager->opponent;
}

void ProtoBooster::HideDisplay() const {
  if (const Ref<PlayerManager> side = Side()) side->textManager->boosterObject->SetActive(false);
}

void ProtoBooster::GetCells() {
  // Fetched once, before this booster flips anything, since ownership decides which cells belong
  // in the list.
  if (opponentCells.empty()) opponentCells = GetOpponentCells();
}

std::vector<Ref<GridCell>> ProtoBooster::GetOpponentCells() const { return grid->CellsOf(!isPlayerBooster); }

void ProtoBooster::ActivatedBooster(const Arguments&) {
  if (isNullBooster) return HideDisplay();
  GetCells();
  Sounds::Play("BoosterSelection");
  TakeCells();
  // Each side taps through its own event, so only taps by the booster's owner can use up a taken
  // cell.
  if (isPlayerBooster) {
    EventManager::AddListener(this, &ProtoBooster::OnPlayerTap);
  } else {
    EventManager::AddListener(this, &ProtoBooster::OnBotTap);
  }
  Side()->changedCells = changedCells;
  Consume();
  StartRoutine(RunOut());
}

void ProtoBooster::TakeCells() {
  // Works on a copy, so that no cell is drawn twice and opponentCells stays whole. With noOfCells
  // at 2 and a single candidate, one cell is taken.
  std::vector<Ref<GridCell>> candidates = opponentCells;
  for (int i = 0; i < noOfCells && !candidates.empty(); ++i) {
    const Ref<GridCell> cell = CollectionExtensions::Random(candidates);
    RemoveFirst(candidates, cell);
    cell->SetIsPlayerCell(!cell->IsPlayerCell());
    changedCells.push_back(cell);
    cell->object->GetComponent<MaskCell>()->StartAnim(duration);
    // Without an opposing side the cell is given a dragon from the player's own units; otherwise
    // it keeps the one it shows.
    if (matchManager->opponent) continue;
    cell->SetIngredient(CollectionExtensions::Random(matchManager->player->playerUnits)->unitData->towerIngredient);
  }
}

// The cell is passed by value because DeactivateBooster hands in changedCells.front(), a reference
// into the very list that the first step shrinks.
void ProtoBooster::GiveBack(Ref<GridCell> cell) {
  RemoveFirst(changedCells, cell);
  cell->SetIsPlayerCell(!cell->IsPlayerCell());
  cell->object->GetComponent<MaskCell>()->StopAnim();
  Side()->changedCells = changedCells;
}

// The summon has been made by now: the director and the bots subscribed earlier.
void ProtoBooster::ChangeBack(Ref<GridCell> cell) {
  // Taps on cells that were not taken, or that went back already, are ignored.
  if (Contains(changedCells, cell)) GiveBack(cell);
}

Routine ProtoBooster::RunOut() {
  EventManager::Raise(UpdatePlayerTexts_Event());
  co_await Seconds(duration);
  DeactivateBooster();
  Done();
}

// Reached when the time is up or when the manager ends the booster early. Cells that were tapped
// before have left the list, so only the unused ones go back here.
void ProtoBooster::DeactivateBooster() {
  BoosterBase::DeactivateBooster();
  EventManager::RemoveListener(this, &ProtoBooster::OnPlayerTap);
  EventManager::RemoveListener(this, &ProtoBooster::OnBotTap);
  while (!changedCells.empty()) GiveBack(changedCells.front());
}
