#include "gridmatch/bots/simple_ai.h"

#include "board/grid/gameplay_grid.h"
#include "board/grid/ingredient_data.h"
#include "engine/engine.h"
#include "gridmatch/kitchen/ingredient_preparator.h"
#include "gridmatch/kitchen/order_distributer_base.h"

REGISTER(SimpleAI, Player) { FIELDS(timeBetweenActions, required); }

void SimpleAI::OnEnable() {
  EventManager::AddListener(this, &SimpleAI::OnTimerPause);
  EventManager::AddListener(this, &SimpleAI::OnToggleInteraction);
}

void SimpleAI::OnDisable() {
  EventManager::RemoveListener(this, &SimpleAI::OnTimerPause);
  EventManager::RemoveListener(this, &SimpleAI::OnToggleInteraction);
}

void SimpleAI::OnActivation() { Log::Info("[SimpleAI] Active"); }

void SimpleAI::OnUpdate() {
  if (!IsActive() || !CanInteract()) return;
  for (const IngredientData* ingredient : required) {
    TakeElementFromPreparator(ingredient);
    TakeElementFromGrid(ingredient);
  }
}

void SimpleAI::TakeElementFromPreparator(const IngredientData* ingredient) {
  if (IsResting()) return;
  for (const Ref<IngredientPreparator>& station : ingredientPreparators) {
    const auto [index, premium] = station->GetCookedIngredientIndex(ingredient);
    if (index < 0) continue;
    if (!distributer->TakesIngredientFromPreparator(station, index, premium)) return;
    station->RemoveItem(index);
    return FinishAction();
  }
}

void SimpleAI::TakeElementFromGrid(const IngredientData* ingredient) {
  if (IsResting()) return;
  for (const Ref<GridCell>& cell : grid->CellsOf(false)) {
    if (cell->Ingredient() != ingredient || cell->IsBusy() || !distributer->TakesIngredientFromGrid(cell)) continue;
    grid->SelectCell(cell);
    return FinishAction();
  }
}

bool SimpleAI::IsResting() const { return Time::RealNow() - lastActionTime < timeBetweenActions; }

void SimpleAI::FinishAction() {
  lastActionTime = Time::RealNow();
  for (const Ref<Consumer>& consumer : consumers) distributer->OnConsumerTap(consumer);
}
