/*
 * Keeps a label filled with one line of advice for the player at a seat. Each late update of a
 * started match asks Advice, which checks the situations in order of urgency and returns the first
 * that applies. Refuse only sets a time, and until then its message goes ahead of the kitchen
 * advice.
 */
#include "gridmatch/duel/duel_hint.h"

#include "board/runtime_match_data.h"
#include "engine/engine.h"
#include "gridmatch/bots/bot_ai_helper.h"
#include "gridmatch/customers/consumer.h"
#include "gridmatch/kitchen/assembly.h"
#include "gridmatch/kitchen/ingredient_preparator.h"
#include "gridmatch/kitchen/recipe_preparator.h"
#include "gridmatch/seats/player.h"
#include "gridmatch/seats/player_object_references.h"

REGISTER(DuelHint) {
  FIELDS(seat, runtimeMatchData, label);
  METHODS(Refuse);
}

void DuelHint::Refuse() {
  constexpr float kSecondsShown = 2;
  refusedUntil = Time::Now() + kSecondsShown;
}

void DuelHint::OnLateUpdate() {
  if (seat->Player && runtimeMatchData->state == MatchmakingState::StartedMatch) label->text = Advice();
}

const char* DuelHint::Advice() const {
  constexpr const char* kNoFreePlate = "No free plate: double-tap one to clear it";
  // Tested before the refusal, so that message is not shown during the rival's turn.
  if (!seat->Player->IsActive()) return "Your rival is cooking from the red tiles";
  if (Time::Now() < refusedUntil) return "No place for that yet. Burgers go bun, patty, topping";

  const BotAIHelper kitchen(*seat, runtimeMatchData);
  for (const Ref<Consumer>& customer : seat->Consumers) {
    if (kitchen.ConsumerCanBeServed(*customer)) return "Order up! Tap the customer to serve it";
  }
  bool juicerIsFree = false;
  for (const Ref<RecipePreparator>& station : seat->RecipePreparators) {
    // Finished juice settles the advice even when no plate can take it, as a plate then has to be
    // cleared first.
    if (station->GetCookedRecipe()) return kitchen.HaveFreeAssembly() ? "The juice is ready: tap it" : kNoFreePlate;
    juicerIsFree |= !IsRealRecipe(station->GetRecipeAtIndex(0));
  }
  for (const Ref<Assembly>& plate : seat->Assemblies) {
    if (plate->IsAvailable()) continue;
    // Comes before the juicer advice, so that a dish nobody wants is not sent there.
    if (kitchen.CountRecipeInOrders(*plate->recipe) == 0)
      return "Nobody ordered that: double-tap the plate to clear it";
    if (!plate->recipe->IsPrepared && juicerIsFree) return "Tap the berry's plate to send it to the juicer";
  }
  for (const Ref<IngredientPreparator>& station : seat->IngredientPreparators) {
    // The first station with something burnt or cooked decides, and within one station burnt goes
    // first.
    if (station->GetOverPreparedIngredientIndex() >= 0) return "Burnt! Tap it three times to throw it out";
    const auto cooked = station->GetCookedIngredient();
    if (!cooked) continue;
    if (kitchen.HasPlateFor(cooked->first)) return "It's cooked! Tap it before it burns";
    // No plate takes the item at this point. If one is free, the item cannot be the first on it;
    // otherwise room has to be made.
    return kitchen.HaveFreeAssembly() ? "That patty needs a bun on a plate" : kNoFreePlate;
  }
  return "Tap blue tiles for what your customers want";
}
