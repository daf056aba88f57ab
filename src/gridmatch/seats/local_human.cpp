/*
 * Turns taps from the event bus into moves for this seat. Each handler first asks MayAct, then
 * checks that the tapped object belongs to the seat, and then lets the distributer decide where
 * the item or dish goes. Stations and plates are emptied only after the distributer accepts, so a
 * refused tap leaves them as they were. The tap callbacks run at a different point in each
 * handler, which matters to listeners that look at the station or plate.
 */
#include "gridmatch/seats/local_human.h"

#include "board/grid/gameplay_grid.h"
#include "board/grid/grid_events.h"
#include "board/grid/ingredient_data.h"
#include "engine/engine.h"
#include "gridmatch/customers/order_events.h"
#include "gridmatch/kitchen/assembly.h"
#include "gridmatch/kitchen/ingredient_preparator.h"
#include "gridmatch/kitchen/recipe_preparator.h"

REGISTER(LocalHuman, Player) {
  FIELDS(OnCellTapCallback, OnIngredientPreparatorTapCallback, OnRecipePreparatorTapCallback, OnConsumerTapCallback,
         OnAssemblyTapCallback);
}

void LocalHuman::OnEnable() {
  // The base class listens for pauses, so without this call CanInteract would no longer follow
  // them.
  PaidByOrderPlayer::OnEnable();
  EventManager::AddListener(this, &LocalHuman::ClickedCell);
  EventManager::AddListener(this, &LocalHuman::ClickedIngredientPreparator);
  EventManager::AddListener(this, &LocalHuman::ClickedRecipePreparator);
  EventManager::AddListener(this, &LocalHuman::ClickedConsumer);
  EventManager::AddListener(this, &LocalHuman::ClickedAssembly);
}

void LocalHuman::OnDisable() {
  PaidByOrderPlayer::OnDisable();
  EventManager::RemoveListener(this, &LocalHuman::ClickedCell);
  EventManager::RemoveListener(this, &LocalHuman::ClickedIngredientPreparator);
  EventManager::RemoveListener(this, &LocalHuman::ClickedRecipePreparator);
  EventManager::RemoveListener(this, &LocalHuman::ClickedConsumer);
  EventManager::RemoveListener(this, &LocalHuman::ClickedAssembly);
}

void LocalHuman::OnActivation() {
  Log::Info("[LocalHuman] Active");
  // A new turn lifts an earlier interaction lock, but not a timer pause, which CanInteract checks
  // separately.
  canInteract = true;
}

bool LocalHuman::MayAct(std::string_view attempt, std::string_view outOfTurn) const {
  // Checked before the turn, so a paused seat logs this reason even when it is also out of turn.
  if (!CanInteract()) {
    Log::Info("[LocalHuman] Cannot {}. Interaction is disabled for now", attempt);
    return false;
  }
  if (!IsActive()) Log::Info("[LocalHuman] {}", outOfTurn);
  return IsActive();
}

bool LocalHuman::MayTakeFromStation() const {
  return MayAct("take item from preparator", "Not you turn cannot pick item from preparator");
}

void LocalHuman::ClickedCell(const ClickedCell_Event& event) {
  if (!MayAct("select cell", "Cannot select cell. Not your turn")) return;
  const Ref<GridCell> cell = event.cell;
  if (cell->IsBusy()) return Log::Info("[LocalHuman] Cannot select cell. Cell is busy.");
  if (!cell->IsPlayerCell()) return Log::Info("[LocalHuman] Cannot select cell. Not player cell");
  // Asked last, once the cell is known to be idle and the seat's own. Only a refusal here counts
  // as an invalid tap; the earlier exits call neither callback.
  if (!distributer->TakesIngredientFromGrid(cell)) {
    OnInvalidTap();
    return Log::Info("[LocalHuman] Ingredient {} cannot be used for any order.", cell->Ingredient()->name);
  }
  OnCellTapCallback(event);
  grid->SelectCell(cell);
  OnValidTap();
}

void LocalHuman::ClickedIngredientPreparator(const ClickedItemInIngredientPreparator_Event& event) {
  const Ref<IngredientPreparator> station = event.IngredientPreparator;
  if (!MayTakeFromStation() || !Contains(ingredientPreparators, station) || !event.Data) return;
  if (!distributer->TakesIngredientFromPreparator(station, event.Index, event.IsPremiumIngredient)) return;
  OnIngredientPreparatorTapCallback(event);
  // Comes after the callback, so listeners run before the item is removed.
  station->RemoveItem(event.Index);
}

void LocalHuman::ClickedRecipePreparator(const ClickedItemInRecipePreparator_Event& event) {
  const Ref<RecipePreparator> station = event.RecipePreparator;
  if (!MayTakeFromStation() || !Contains(recipePreparators, station)) return;
  // A tap on an empty slot skips the transfer but still reaches the callback. For a real dish the
  // slot is cleared before the callback runs.
  if (IsRealRecipe(event.Recipe)) {
    if (!distributer->TakesRecipeFromPreparator(station, event.Index)) return;
    station->RemoveItem(event.Index);
  }
  OnRecipePreparatorTapCallback(event);
}

void LocalHuman::ClickedConsumer(const OnConsumerTap_Event& event) {
  if (!MayAct("tap on consumer", "Not you turn cannot serve consumer") || !Contains(consumers, event.Consumer)) return;
  // Looked up before serving, so that listeners receive what is about to be served. With nothing
  // to serve, the tap is dropped silently.
  const OrderDistributerBase::Servings servings = distributer->CanServeConsumer(event.Consumer);
  if (servings.first.empty()) return;
  OnConsumerTapCallback(event, servings);
  distributer->OnConsumerTap(event.Consumer);
}

void LocalHuman::ClickedAssembly(const OnAssemblyTap_Event& event) {
  const Ref<Assembly> plate = event.Assembly;
  if (!MayAct("tap on assembly", "Not you turn cannot discard assembly") || !Contains(assemblyPoints, plate)) return;
  OnAssemblyTapCallback(event);
  // Discarding ends the handler. Otherwise the plate is reset only if its dish was taken, so a
  // refused dish stays on it.
  if (event.ShouldDiscard) return distributer->DiscardAssembly(plate);
  if (distributer->TakesRecipeFromAssemblies(plate)) plate->Reset();
}
