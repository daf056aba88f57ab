#include "gridmatch/bots/simple_ai.h"

#include "board/grid/gameplay_grid.h"
#include "board/grid/ingredient_data.h"
#include "engine/engine.h"
#include "gridmatch/bots/bot_ai_helper.h"
#include "gridmatch/customers/consumer.h"
#include "gridmatch/kitchen/assembly.h"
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
  if (!IsResting()) ClearAPlate();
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
  ServeAll();
}

bool SimpleAI::ServeAll() {
  bool served = false;
  for (const Ref<Consumer>& consumer : consumers) served |= distributer->OnConsumerTap(consumer);
  return served;
}

// Nothing on the list found a place. A new order may want what is already on a plate; failing that,
// full plates would keep every item off them for the rest of the match.
void SimpleAI::ClearAPlate() {
  if (ServeAll()) {
    lastActionTime = Time::RealNow();
    return;
  }
  const Ref<Assembly> plate = PlateToClear();
  if (!plate) return;
  distributer->DiscardAssembly(plate);
  lastActionTime = Time::RealNow();
}

// A dish that nobody has ordered goes first. Half-made dishes go only when nothing is cooking that
// could finish them, the emptiest first: taking items again changes the cells on offer.
Ref<Assembly> SimpleAI::PlateToClear() const {
  if (assemblyPoints.empty() || std::ranges::any_of(assemblyPoints, &Assembly::IsAvailable)) return {};
  const auto wanted = [&](const Ref<Assembly>& plate) {
    return std::ranges::any_of(consumers, [&](const Ref<Consumer>& consumer) {
      return BotAIHelper::CountRecipeInConsumerOrder(*plate->recipe, *consumer) > 0;
    });
  };
  const auto unwanted = std::ranges::find_if_not(assemblyPoints, wanted);
  if (unwanted != assemblyPoints.end()) return *unwanted;
  if (IsCooking()) return {};
  return *std::ranges::min_element(assemblyPoints, {},
                                   [](const Ref<Assembly>& plate) { return plate->recipe->NoElementsTaken; });
}

bool SimpleAI::IsCooking() const {
  return std::ranges::any_of(ingredientPreparators, [](const Ref<IngredientPreparator>& station) {
    return std::ranges::any_of(station->preparationPoints, [](const IngredientPoint& point) {
      return point.IsOccupied() && !point.IsDonePreparing() && !point.IsOverPrepared();
    });
  });
}
