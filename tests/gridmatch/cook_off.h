#pragma once

#include "board/grid/gameplay_grid.h"
#include "board/grid/ingredient_data.h"
#include "board/runtime_match_data.h"
#include "gridmatch/boosters/mini_boosters.h"
#include "gridmatch/customers/consumer.h"
#include "gridmatch/customers/order_factory.h"
#include "gridmatch/kitchen/assembly.h"
#include "gridmatch/kitchen/ingredient_preparator.h"
#include "gridmatch/kitchen/recipe_preparator.h"
#include "gridmatch/match/difficulty.h"
#include "gridmatch/match/match_manager.h"
#include "gridmatch/match/match_setup.h"
#include "gridmatch/seats/player.h"
#include "gridmatch/seats/player_scene_objects.h"
#include "support/testing.h"

// The order match's scene with round numbers, no tips, and orders that the test dictates.
//
//   item      score  premium  patience  cooks  then burns
//   Bun          10       25        30
//   Patty        20       45        30      2           3
//   Cheese        5       12        30
//   Lettuce       7       15        30
//   Potato       15       30        30      2           3
//   Berry         8       16        30      2 (as juice)
class CookOff : public TestGame {
 public:
  // Dishes by name; "Burger" has cheese.
  using Dishes = std::vector<std::string>;

  CookOff();

  static IngredientData* Item(const std::string& name) { return &Assets::Get<IngredientData>("order/items/" + name); }
  static RecipePtr Dish(const std::string& name);
  static RecipeList Order(const Dishes& dishes);

  void Open();
  // Opens the scene if need be, and taps a rival's button.
  void Start(const std::string& rival = "Apprentice");
  // Puts the item on one of the player's cells and taps it.
  void Pick(const std::string& item, bool premium = false);
  // On a part of the player's kitchen.
  void Press(const std::string& name) { Tap("PlayerKitchen/" + name); }
  void Serve(int customer) { Tap(kitchen->consumers.at(customer)->object); }
  void PlateFries();
  int BusyPlates() const;

  RuntimeMatchData& record = Assets::Get<RuntimeMatchData>("order/match/record");
  MatchSetup& setup = Assets::Get<MatchSetup>("order/match/setup");
  GameDifficultyManger& difficulty = Assets::Get<GameDifficultyManger>("order/match/difficulty");
  GameDifficultyManger::DifficultyVariationItem& rules = *difficulty.currentVariationSettings;
  // What every customer asks for next.
  Dishes nextOrder{"Fries"};

  Ref<Zv::Tilrun::MatchManager> director;
  Ref<PlayerSceneObjects> kitchen;
  Ref<PlayerSceneObjects> rivalKitchen;
};

// Counts the events of one class while it exists.
template <class Event>
struct Overheard : Tracked {
  Overheard() {
    EventManager::AddListener<Event>(this, [this](const Event& event) { events.push_back(event); });
  }
  int Times() const { return Count(events); }

  std::vector<Event> events;
};
