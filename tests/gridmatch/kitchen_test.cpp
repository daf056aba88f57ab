/*
 * Plays the kitchen side of a match by taps and checks what lands on cookers, plates and
 * customers, and what is paid. Each test builds a CookOff, and the next order and recipe times are
 * set ahead of Start. Pick then sends an item to a plate or cooker, Press moves food on from
 * there, and Serve hands plates to a customer. Game time advances through Wait, so the expected
 * states follow from the sum of the waits.
 */
#include "core/events/core_events.h"
#include "gridmatch/cook_off.h"
#include "gridmatch/customers/consumer_timer.h"
#include "gridmatch/customers/order_events.h"
#include "gridmatch/kitchen/order_distributer_base.h"
#include "gridmatch/recipes/recipe_events.h"
#include "gridmatch/seats/player_object_references.h"

namespace {
TEST(Kitchen, APattyCooksInTwoSecondsBurnsAtFiveAndGoesAfterThreeQuickTaps) {
  CookOff game;
  game.Start();
  const Ref<IngredientPreparator> grill = game.kitchen->ingredientPreparators[0];
  const IngredientPoint& point = grill->preparationPoints[0];
  game.Pick("Bun");
  grill->TakesIngredient(game.Item("Patty"), false);
  game.Wait(1.9f);
  EXPECT_FALSE(point.IsDonePreparing());
  game.Wait(0.2f);
  EXPECT_TRUE(point.IsDonePreparing());
  EXPECT_EQ(point.Icon->sprite->name, "order/patty_cooked");
  // The waits add up to 4.9 s here and to 5.1 s after the next one, on either side of the 5 s at
  // which the patty burns.
  game.Wait(2.8f);
  EXPECT_FALSE(point.IsOverPrepared());
  game.Wait(0.2f);
  EXPECT_EQ(point.Icon->sprite->name, "order/patty_burnt");

  // Taps 0.6 s apart must not clear the spot. The last wait also keeps the third slow tap out of
  // the quick count below.
  for (int slowTaps = 0; slowTaps < 3; ++slowTaps) {
    game.Press("Grill/Spot0");
    game.Wait(0.6f);
  }
  // A tap on the other spot must not count towards Spot0, or the second quick tap there would
  // already be the third.
  game.Press("Grill/Spot1");
  game.Press("Grill/Spot0");
  game.Press("Grill/Spot0");
  EXPECT_TRUE(point.IsOccupied());
  game.Press("Grill/Spot0");
  EXPECT_FALSE(point.IsOccupied());
  // The bun alone is counted, so the burnt patty was thrown away and did not reach the plate.
  EXPECT_EQ(game.kitchen->assemblyPoints[0]->recipe->CountFulfilled(), 1);
}

TEST(Kitchen, RefusesWhatHasNoPlaceAndADoubleTapClearsAPlate) {
  CookOff game;
  game.Start();
  LogCapture log;
  Overheard<RecipeDiscard_Event> discards;
  // The order matters: the cheese comes before any patty is plated, one patty of three is refused,
  // and the berry arrives when three buns hold the plates.
  for (const char* item : {"Cheese", "Patty", "Patty", "Patty", "Bun", "Bun", "Bun", "Berry"}) game.Pick(item);
  for (const char* item : {"Cheese", "Patty", "Berry"}) {
    EXPECT_EQ(log.Count(fmt::format("[LocalHuman] Ingredient {} cannot be used for any order.", item)), 1);
  }
  game.Tap(game.director->grid->CellsOf(false)[0]->object);
  EXPECT_TRUE(log.Has("[LocalHuman] Cannot select cell. Not player cell"));

  game.Press("Plates/Plate1");
  game.Wait(0.6f);
  // This tap comes too late to pair with the first, but it starts the pair that the next tap
  // completes.
  game.Press("Plates/Plate1");
  EXPECT_EQ(game.BusyPlates(), 3);
  game.Press("Plates/Plate1");
  EXPECT_EQ(game.BusyPlates(), 2);
  EXPECT_EQ(discards.Times(), 1);
}

TEST(Kitchen, OneTapServesOnIntoTheNextOrder) {
  CookOff game;
  game.nextOrder = {"Fries", "Fries"};
  game.Start();
  for (int i = 0; i < 3; ++i) game.PlateFries();
  const auto& seat = Assets::Get<PlayerObjectReferences>("order/match/player");
  // Three plates of fries are ready, yet two are matched, because the order has two dishes.
  EXPECT_EQ(seat.OrderDistributer->CanServeConsumer(seat.Consumers[0]), OrderDistributerBase::Servings({0, 1}, {0, 1}));

  Overheard<OrderGenerated_Event> generated;
  game.Serve(0);
  EXPECT_EQ(game.record.playerScore, 15 + 15);
  // The third plate has gone too, into the order that follows: that order stands at 15 but is
  // unfinished, so the score stays at 30.
  EXPECT_EQ(game.BusyPlates(), 0);
  EXPECT_EQ(RecipeExtension::TotalScore(seat.Consumers[0]->Order()), 15);
  ASSERT_EQ(generated.Times(), 1);
  EXPECT_EQ(RecipeExtension::TotalScore(generated.events[0].Recipes), 30);
}

TEST(Kitchen, ADishComesFromTheStationThatWasTapped) {
  CookOff game;
  // Open builds both kitchens, so that a station can change hands before the match starts.
  game.Open();
  const Ref<RecipePreparator> first = game.kitchen->recipePreparators[0];
  const Ref<RecipePreparator> second = game.rivalKitchen->recipePreparators[0];
  game.rivalKitchen->recipePreparators.clear();
  game.kitchen->recipePreparators.push_back(second);
  game.Start();
  for (const bool premium : {false, true}) {
    game.Pick("Berry", premium);
    game.Serve(0);
    game.Press(premium ? "Plates/Plate1" : "Plates/Plate0");
  }
  game.Wait(2.1f);
  second->SelectItem(0);
  // A premium berry makes 16 where a plain one makes 8, so this is the juice from the second
  // station; the first still holds its own.
  EXPECT_EQ(game.kitchen->assemblyPoints[2]->recipe->Score(), 16);
  EXPECT_TRUE(first->GetCookedRecipe());
  EXPECT_FALSE(second->GetCookedRecipe());
}

TEST(Kitchen, APlateMayFillALongerRecipeThatContainsIt) {
  CookOff game;
  game.Start();
  RecipeData platter = *game.Dish("Burger")->RecipeData;
  platter.ingredients.insert(platter.ingredients.begin(), game.Item("Potato"));
  const RecipePtr ordered = std::make_shared<Recipe>(platter);
  game.kitchen->consumers[0]->SetOrder({ordered});
  game.Pick("Potato", true);
  game.Wait(2.1f);
  game.Press("Fryer/Spot0");
  game.Serve(0);
  // The fries plate holds just a potato, which is enough for the platter that begins with one;
  // premium, it pays 30 instead of 15.
  EXPECT_EQ(game.record.playerScore, 30);
  EXPECT_TRUE(ordered->ingredients[0].isPremium);
  EXPECT_FALSE(ordered->ingredients[1].isPremium);
}

TEST(Kitchen, TapsOnTheRivalsThingsAreIgnored) {
  CookOff game;
  game.Start();
  game.PlateFries();
  const Ref<IngredientPreparator> fryer = game.rivalKitchen->ingredientPreparators[1];
  fryer->EnableOverPrepare();
  fryer->TakesIngredient(game.Item("Potato"), false);
  game.Wait(2.1f);
  fryer->SelectItem(0);
  // The event is also raised by hand, which tests its listeners apart from the station's own
  // SelectItem.
  EventManager::Raise(ClickedItemInIngredientPreparator_Event(fryer, 0, game.Item("Potato"), false));
  game.rivalKitchen->consumers[0]->OnClick();
  EXPECT_EQ(game.BusyPlates(), 1);
  EXPECT_EQ(game.record.opponentScore, 0);

  // The potato has now cooked for 5.1 s and is burnt. Three quick taps would clear it from the
  // player's own cooker, but here it must stay.
  game.Wait(3);
  for (int i = 0; i < 3; ++i) fryer->SelectItem(0);
  EXPECT_EQ(fryer->GetOverPreparedIngredientIndex(), 0);
}

TEST(Kitchen, WhatCooksInNoTimeIsDoneAtOnce) {
  CookOff game;
  game.setup.RecipesData->recipes[2].preparationTime = 0;
  game.nextOrder = {"Juice"};
  game.Start();
  game.Pick("Berry");
  game.Press("Plates/Plate0");
  // There is no Wait before this tap, so the juice has to be ready as soon as the berry goes in.
  game.Press("Juicer");
  game.Serve(0);
  EXPECT_EQ(game.record.playerScore, 8);
}

TEST(Patience, RunsOutAfterTheRequiredItemsTimeAndPaysForWhatWasServed) {
  CookOff game;
  game.Item("Bun")->time = 2;
  game.Item("Patty")->time = 3;
  game.Item("Potato")->time = 4;
  game.nextOrder = {"Burger", "Fries"};
  game.Start();
  const float start = Time::Now();
  game.PlateFries();
  game.Serve(0);
  EXPECT_EQ(game.record.playerScore, 0);

  // Only a global pause holds the customers.
  for (const bool global : {true, false}) {
    EventManager::Raise(RequestForPause_Event(1, global));
    game.Wait(2);
    EventManager::Raise(RequestForResume_Event(1, global));
  }
  // The count cannot still be 2 once the fries are served, or this wait would end at once; it
  // returns to 2 with the next order.
  ASSERT_TRUE(game.WaitUntil([&] { return game.kitchen->consumers[0]->recipeCount == 2; }));
  // Bun, patty and potato give 2 + 3 + 4 s, and the global pause adds 2 s; the topping and the
  // other pause add nothing.
  EXPECT_NEAR(Time::Now() - start, 2 + 3 + 4 + 2, 0.15);
  EXPECT_EQ(game.record.playerScore, 15);
}

TEST(Patience, AnOrderOfNoTimeExpiresAloneAndAGoneTimerDoesNothing) {
  CookOff game;
  game.Start();
  Overheard<OrderExpired_Event> expired;
  const Ref<Consumer> customer = game.kitchen->consumers[0];
  const Ref<ConsumerTimer> timer = customer->object->GetComponent<ConsumerTimer>();
  customer->SetOrder({});
  game.Wait(1);
  EXPECT_EQ(expired.Times(), 1);
  // A new order has replaced the expired one and is 1 s into its 30 s.
  EXPECT_NEAR(timer->GetTimerPercentage(), 1 / 30.f, 0.005);

  customer->SetOrder({});
  // The customer goes before the second empty order can expire, so the count below must stay at 1.
  DestroyNow(customer->object);
  game.Wait(1);
  EXPECT_EQ(expired.Times(), 1);
}
}  // namespace
