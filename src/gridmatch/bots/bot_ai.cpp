/*
 * Plays the opponent's seat with a routine that runs while the seat is active. Each pass tries the
 * steps in a fixed order, from picking grid cells through cooking to serving and discarding. A
 * step is usually gated by the profile's delay and chance; it then looks for something the orders
 * need, and an item leaves its station only once the distributor has accepted it or it is burnt. A
 * success is followed by the profile's rest. OnObjectsSet must have fired before the seat becomes
 * active, because the steps use the helper unchecked.
 */
#include "gridmatch/bots/bot_ai.h"

#include "board/boosters/booster_base.h"
#include "board/boosters/booster_events.h"
#include "board/grid/gameplay_grid.h"
#include "board/runtime_match_data.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"
#include "gridmatch/bots/bot_ai_profile.h"
#include "gridmatch/customers/consumer.h"
#include "gridmatch/kitchen/assembly.h"
#include "gridmatch/kitchen/ingredient_preparator.h"
#include "gridmatch/kitchen/order_distributer_base.h"
#include "gridmatch/kitchen/recipe_preparator.h"

REGISTER(BotAIPerkHandlerBase) { FIELDS(perkName); }
REGISTER(BotAI, Player) { FIELDS(runtimeMatchData, perks); }

namespace {
constexpr Vec2 kHandBelowCell{0, -0.85f};
constexpr Vec2 kHandBesideCustomer{0.65f, 0};

float Draw(Vec2 range) { return Random::Range(range.x, range.y); }
}  // namespace

void BotAI::OnCreate() { profileFactory = object->GetComponent<BotProfileFactory>(); }

void BotAI::OnEnable() {
  PaidByOrderPlayer::OnEnable();
  // Drawn anew at each enabling. Without a factory it is null and OnActiveStateChange starts no
  // routine, which is why the steps read the profile unchecked.
  currentProfile = profileFactory ? profileFactory->GenerateProfile() : nullptr;
  OnObjectsSet.Add(this, &BotAI::Init);
  OnActiveStateChanged.Add(this, &BotAI::OnActiveStateChange);
}

void BotAI::OnDisable() {
  PaidByOrderPlayer::OnDisable();
  OnObjectsSet.Remove(this, &BotAI::Init);
  OnActiveStateChanged.Remove(this, &BotAI::OnActiveStateChange);
}

void BotAI::OnActivation() {
  Log::Info("[BotAI] Active");
  canInteract = true;
}

void BotAI::OnDeactivation() { Log::Info("[BotAI] InActive"); }

void BotAI::Init() {
  botAIHelper.emplace(consumers, ingredientPreparators, recipePreparators, assemblyPoints, runtimeMatchData);
}

void BotAI::OnActiveStateChange() {
  // Also cuts off a step that is in the middle of a wait, so it does not resume once the seat is
  // inactive.
  if (!IsActive()) return StopAllRoutines();
  if (currentProfile) StartRoutine(DoActions());
}

Routine BotAI::DoActions() {
  // Copied once and reshuffled at each activation, so the first match in PickCell varies.
  if (cells.empty()) cells = grid->cells.ToArray();
  CollectionExtensions::Shuffle(cells);
  co_await EndOfFrame();
  while (IsActive()) {
    // CanInteract is asked again before each step because the one before may have waited for
    // seconds.
    if (CanInteract()) co_await TakeElementFromGrid();
    if (CanInteract()) co_await TakeElementFromIngredientPreparator();
    if (CanInteract()) co_await PutElementToPreparator();
    if (CanInteract()) co_await TakeElementFromRecipePreparator();
    if (CanInteract() && currentProfile->useBoosters) co_await UseBooster();
    if (CanInteract()) co_await UsePerk();
    if (CanInteract()) co_await Serve();
    if (CanInteract()) co_await Discard();
    // Yields even when nothing was due, or the loop could spin within a frame.
    co_await NextFrame();
  }
}

bool BotAI::IsDue(float lastTime, Vec2 delay, float chance) const {
  // The delay is drawn afresh at each call. With a range of 1 to 3 seconds, 0.5 elapsed fails, 2
  // depends on the draw, and 3.5 passes and leaves the decision to chance.
  return Time::RealNow() - lastTime >= Draw(delay) && Random::Fraction() <= chance;
}

Wait BotAI::Rest(bool acted) const { return Seconds(acted ? Draw(currentProfile->actionsDelay) : 0); }

Routine BotAI::TakeElementFromGrid() {
  // A failed pick leaves lastCellTapTime alone, so the step stays eligible on the next pass.
  if (IsDue(lastCellTapTime, currentProfile->cellTapDelay, currentProfile->cellChance)) co_await Rest(PickCell());
}

bool BotAI::PickCell() {
  for (const Ref<GridCell>& cell : cells) {
    if (cell->IsBusy() || cell->IsPlayerCell() || !botAIHelper->IsShortOf(cell->Ingredient())) continue;
    if (!distributer->TakesIngredientFromGrid(cell)) continue;
    grid->SelectCell(cell);
    lastCellTapTime = Time::RealNow();
    EventManager::Raise(ShowOpponentHand_Event(cell->Position(), kHandBelowCell));
    return true;
  }
  return false;
}

Routine BotAI::TakeElementFromIngredientPreparator() {
  if (ingredientPreparators.empty()) co_return;
  if (IsDue(lastIngredientPreparatorTime, currentProfile->pickFromIngredientPreparatorDelay,
            currentProfile->ingredientPreparatorChance)) {
    co_await Rest(ClearIngredientPreparator());
  }
}

bool BotAI::ClearIngredientPreparator() {
  for (const Ref<IngredientPreparator>& station : ingredientPreparators) {
    // Burnt items go first. Removing one counts as an action for Rest but does not restart the
    // pick delay.
    if (const int burnt = station->GetOverPreparedIngredientIndex(); burnt >= 0) {
      station->RemoveItem(burnt);
      return true;
    }
    const auto cooked = station->GetCookedIngredient();
    if (!cooked) continue;
    const auto [index, premium] = station->GetCookedIngredientIndex(cooked->first);
    if (!distributer->TakesIngredientFromPreparator(station, index, premium)) continue;
    station->RemoveItem(index);
    lastIngredientPreparatorTime = Time::RealNow();
    EventManager::Raise(ShowOpponentHand_Event(station->GetPreparationPointTransform(index)->Position()));
    return true;
  }
  return false;
}

// No IsDue gate: this is tried on every pass, and the rest after a success is the brake.
Routine BotAI::PutElementToPreparator() { co_await Rest(SendPlateToCook()); }

bool BotAI::SendPlateToCook() {
  for (const Ref<Assembly>& plate : assemblyPoints) {
    if (plate->IsAvailable() || !botAIHelper->SameRecipeInOrders(*plate->recipe)) continue;
    if (!distributer->TakesRecipeFromAssemblies(plate)) continue;
    EventManager::Raise(ShowOpponentHand_Event(plate->Position()));
    plate->Reset();
    return true;
  }
  return false;
}

Routine BotAI::TakeElementFromRecipePreparator() {
  if (recipePreparators.empty()) co_return;
  if (IsDue(lastRecipePreparatorTime, currentProfile->pickFromRecipePreparatorDelay,
            currentProfile->RecipePreparatorChange())) {
    co_await Rest(ClearRecipePreparator());
  }
}

bool BotAI::ClearRecipePreparator() {
  for (const Ref<RecipePreparator>& station : recipePreparators) {
    if (const int burnt = station->GetOverPreparedRecipe(); burnt >= 0) {
      station->RemoveItem(burnt);
      return true;
    }
    const auto cooked = station->GetCookedRecipe();
    if (!cooked || !distributer->TakesRecipeFromPreparator(station, cooked->second)) continue;
    EventManager::Raise(ShowOpponentHand_Event(station->GetPreparatorPointPosition(cooked->second)));
    station->RemoveItem(cooked->second);
    lastRecipePreparatorTime = Time::RealNow();
    return true;
  }
  return false;
}

Routine BotAI::UseBooster() {
  if (!IsDue(lastBoosterTapTime, currentProfile->boosterTapDelay, currentProfile->boosterChance)) co_return;
  const Ref<BoosterBase> booster = runtimeMatchData->opponentBooster;
  if (booster && booster->IsCharged()) {
    // BoosterManager receives this and may still refuse it; the tap time is stamped either way.
    EventManager::Raise(ActivateBooster_Event(false));
    lastBoosterTapTime = Time::RealNow();
    co_await Rest(true);
  }
  co_await NextFrame();
}

Routine BotAI::UsePerk() {
  if (IsDue(lastPerkTime, currentProfile->perkDelay, currentProfile->perkChance)) co_await Rest(TryPerks());
}

bool BotAI::TryPerks() {
  // Two turns make a round: turns 0 and 1 give 0, turns 2 and 3 give 1.
  const int round = runtimeMatchData->currentTurn / 2;
  if (!currentProfile->HaveValidTimestamp(runtimeMatchData->turnTimer, round)) return false;
  for (const Ref<BotAIPerkHandlerBase>& perk : perks) {
    // List order is priority: the first perk that handles the situation ends the search.
    if (!perk || !perk->Handle(grid, assemblyPoints, consumers, ingredientPreparators, *botAIHelper)) continue;
    lastPerkTime = Time::RealNow();
    return true;
  }
  return false;
}

Routine BotAI::Serve() {
  if (!IsDue(lastConsumerTime, currentProfile->serveDelay, currentProfile->consumerChance)) co_return;
  bool served = false;
  for (const Ref<Consumer>& consumer : consumers) {
    // One due check covers every customer who can be served, with a tap delay after each.
    if (distributer->CanServeConsumer(consumer).first.empty() || !distributer->OnConsumerTap(consumer)) continue;
    served = true;
    lastConsumerTime = Time::RealNow();
    EventManager::Raise(ShowOpponentHand_Event(consumer->Position(), kHandBesideCustomer));
    co_await Seconds(Draw(currentProfile->consumerTapDelay));
  }
  co_await Rest(served);
}

Routine BotAI::Discard() {
  if (!IsDue(lastDiscardTime, currentProfile->discardActionDelay, currentProfile->discardChance)) co_return;
  bool discarded = false;
  for (const Ref<Assembly>& plate : assemblyPoints) {
    if (plate->IsAvailable()) continue;
    const int wanted = botAIHelper->CountRecipeInOrders(*plate->recipe);
    // Keeps a plate while the orders for its recipe are at least as many as the plates holding it.
    // With 2 orders and 2 plates both stay; with 1 order and 2 plates this one goes, and the
    // counts are taken again for the next.
    if (wanted > 0 && wanted >= botAIHelper->CountRecipeInAssembles(*plate->recipe)) continue;
    discarded = true;
    distributer->DiscardAssembly(plate);
    lastDiscardTime = Time::RealNow();
    co_await Seconds(Draw(currentProfile->discardTapDelay));
  }
  co_await Rest(discarded);
}
