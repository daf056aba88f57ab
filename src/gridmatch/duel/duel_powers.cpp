/*
 * Implements three powers and the bot's decision to use one of them. Each power does its work from
 * ActivatedBooster and finishes with Done and DeactivateBooster; Restock gets there only after its
 * routine has worked through the cells. RestockHandler deals nothing itself but raises the perk
 * event for the bot's side.
 */
#include "gridmatch/duel/duel_powers.h"

#include "board/grid/gameplay_grid.h"
#include "board/grid/ingredient_data.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"
#include "gridmatch/boosters/perks_manager.h"
#include "gridmatch/seats/local_human.h"
#include "gridmatch/seats/player_object_references.h"

REGISTER(GoldenTouch, BoosterBase) {}
REGISTER(Restock, BoosterBase) { FIELDS(duration); }
REGISTER(Tip, BoosterBase) { FIELDS(largest); }
REGISTER(RestockHandler, BotAIPerkHandlerBase) {}

namespace {
RefList<GridCell> OwnCells(const BoosterBase& power) {
  // CellsOf takes true for the local human's cells and false for the other side's, as in
  // RestockHandler.
  return power.grid->CellsOf(static_cast<bool>(power.playerSceneObjects->Player.As<LocalHuman>()));
}
}  // namespace

void GoldenTouch::ActivatedBooster(const Arguments&) {
  Sounds::Play("Booster");
  for (const Ref<GridCell>& cell : OwnCells(*this)) {
    grid->SwitchToPremium(cell->pos.x, cell->pos.y);
    cell->rotationTween->Restart();
  }
  Consume();
  Done();
  DeactivateBooster();
}

void Restock::ActivatedBooster(const Arguments&) { StartRoutine(Deal()); }

Routine Restock::Deal() {
  Sounds::Play("Swipe");
  const RefList<GridCell> cells = OwnCells(*this);
  for (const Ref<GridCell>& cell : cells) {
    grid->SelectCell(cell);
    // The wait is shared out: a duration of 1 over 8 cells gives 0.125 seconds each. Without cells
    // the loop never runs, so nothing is divided by zero.
    co_await Seconds(duration / Count(cells));
  }
  Done();
  DeactivateBooster();
  Destroy(object);
}

void Tip::ActivatedBooster(const Arguments& param) {
  // The first argument must hold a float, or the cast throws.
  const float timeUsed = std::any_cast<float>(param.at(0));
  Sounds::Play("Coins");
  // For a largest tip of 10, a used share of 0.25 leaves 7.5, which is rounded up to 8; a share of
  // 1 leaves nothing.
  playerSceneObjects->Player->AddBonusScore(CeilToInt(largest * (1 - timeUsed)));
  Done();
  DeactivateBooster();
}

bool RestockHandler::Handle(Ref<GameplayGrid> grid, const RefList<Assembly>&, const RefList<Consumer>&,
                            const RefList<IngredientPreparator>&, const BotAIHelper& helper) {
  for (const Ref<GridCell>& cell : grid->CellsOf(false)) {
    const IngredientData* kind = cell->Ingredient();
    // One useful item is enough to keep the perk: the orders lack it, and it can go to a station
    // or onto a plate.
    if (helper.IsShortOf(kind) && (kind->RequiresPreparation() || helper.HasPlateFor(kind))) return false;
  }
  wasUsed = true;
  EventManager::Raise(PerkButton_Event(perkName, false));
  return true;
}
