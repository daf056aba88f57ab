/*
 * Plays a seat by polling: each update in which it is active and may interact, it goes through the
 * required list and tries the stations, then the grid, for each ingredient. An action notes its
 * time, and IsResting then blocks further tries until timeBetweenActions has passed, so a positive
 * pause allows one action at a time. After taking an item it offers the plates to the customers.
 * Unstick gets its chance only when the whole list led to nothing.
 */
#include "gridmatch/bots/simple_ai.h"

#include "board/grid/gameplay_grid.h"
#include "board/grid/ingredient_data.h"
#include "engine/engine.h"
#include "gridmatch/boosters/perks_manager.h"
#include "gridmatch/bots/bot_ai_helper.h"
#include "gridmatch/customers/consumer.h"
#include "gridmatch/kitchen/assembly.h"
#include "gridmatch/kitchen/ingredient_preparator.h"
#include "gridmatch/kitchen/order_distributer_base.h"

REGISTER(SimpleAI, Player) { FIELDS(timeBetweenActions, required, perkWhenStuck); }

void SimpleAI::OnEnable() {
  // Both handlers write canInteract, so the latest event of either kind decides.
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
  // The order of the list is the priority: an earlier item is sought on the grid before a later
  // one is sought on the stations.
  for (const IngredientData* ingredient : required) {
    TakeElementFromPreparator(ingredient);
    TakeElementFromGrid(ingredient);
  }
  // Not resting here means that the pause is over and the loop above placed nothing.
  if (!IsResting()) Unstick();
}

void SimpleAI::TakeElementFromPreparator(const IngredientData* ingredient) {
  if (IsResting()) return;
  for (const Ref<IngredientPreparator>& station : ingredientPreparators) {
    const auto [index, premium] = station->GetCookedIngredientIndex(ingredient);
    if (index < 0) continue;
    // A refusal ends the search for this ingredient on the stations; the remaining ones are not
    // asked.
    if (!distributer->TakesIngredientFromPreparator(station, index, premium)) return;
    // The item leaves the station only after the distributer took it, or a refused one would be
    // lost.
    station->RemoveItem(index);
    return FinishAction();
  }
}

void SimpleAI::TakeElementFromGrid(const IngredientData* ingredient) {
  if (IsResting()) return;
  for (const Ref<GridCell>& cell : grid->CellsOf(false)) {
    // The distributer is asked last, so it is offered only matching cells that are not busy.
    // Unlike at the stations, a refusal moves on to the next cell.
    if (cell->Ingredient() != ingredient || cell->IsBusy() || !distributer->TakesIngredientFromGrid(cell)) continue;
    grid->SelectCell(cell);
    return FinishAction();
  }
}

bool SimpleAI::IsResting() const { return Time::RealNow() - lastActionTime < timeBetweenActions; }

void SimpleAI::FinishAction() {
  NoteAction();
  ServeAll();
}

bool SimpleAI::ServeAll() {
  bool served = false;
  // The |= does not cut the loop short, so the customers after a served one are offered the plates
  // too.
  for (const Ref<Consumer>& consumer : consumers) served |= distributer->OnConsumerTap(consumer);
  return served;
}

// Nothing on the list found a place. A new order may want what is already on a plate. Failing that,
// full plates keep every item off them, and cells stay as they are until their seat takes from them,
// so it clears away a dish that nobody wants or, with nothing left to wait for, asks for new cells.
void SimpleAI::Unstick() {
  if (ServeAll()) return NoteAction();
  if (const Ref<Assembly> plate = UnwantedPlate()) {
    distributer->DiscardAssembly(plate);
    return NoteAction();
  }
  // Something still cooking may yet find a place, so it waits for that before pressing the perk.
  if (perkWhenStuck.empty() || IsCooking()) return;
  EventManager::Raise(PerkButton_Event(perkWhenStuck, false));
  // Noted whatever the event led to, so that the button is not pressed again at every update.
  NoteAction();
}

void SimpleAI::NoteAction() { lastActionTime = Time::RealNow(); }

// Only once every plate is taken.
Ref<Assembly> SimpleAI::UnwantedPlate() const {
  if (std::ranges::any_of(assemblyPoints, &Assembly::IsAvailable)) return {};
  const auto unwanted = std::ranges::find_if(assemblyPoints, [&](const Ref<Assembly>& plate) {
    return std::ranges::none_of(consumers, [&](const Ref<Consumer>& consumer) {
      // A customer who is not interactable counts as 0, so a dish that only such a customer
      // ordered is unwanted as well.
      return BotAIHelper::CountRecipeInConsumerOrder(*plate->recipe, *consumer) > 0;
    });
  });
  return unwanted == assemblyPoints.end() ? Ref<Assembly>() : *unwanted;
}

bool SimpleAI::IsCooking() const {
  return std::ranges::any_of(ingredientPreparators, [](const Ref<IngredientPreparator>& station) {
    return std::ranges::any_of(station->preparationPoints, [](const IngredientPoint& point) {
      // Items that are done or burnt do not count, or one without a place would hold back the perk
      // for as long as it lay there.
      return point.IsOccupied() && !point.IsDonePreparing() && !point.IsOverPrepared();
    });
  });
}
