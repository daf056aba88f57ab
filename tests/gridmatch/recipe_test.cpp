/*
 * Checks the recipe rules without playing a match: which item a plate takes next, when a plate
 * fills an order, what it scores, and how orders are drawn. CookOff supplies the shared recipes
 * and items, which some tests alter. Plated builds a plate item by item, and the RecipeExtension
 * functions then judge it against an order or a further item.
 */
#include "gridmatch/cook_off.h"
#include "gridmatch/example/factories.h"

namespace {
using namespace RecipeExtension;

// A burger on a plate, where any topping is allowed.
RecipePtr Plated(const std::vector<std::string>& items) {
  const RecipePtr burger = CookOff::Dish("Burger");
  // A dish takes only the topping marked as required, so marking them all lets a plate hold a
  // topping that the order did not ask for.
  for (Recipe::Ingredient& topping : burger->optionals) topping.IsRequired = true;
  for (const std::string& item : items) EXPECT_TRUE(burger->TakesIngredient(CookOff::Item(item), false)) << item;
  return burger;
}

TEST(Recipes, TakeItemsInOrderAndOneToppingOfACategory) {
  CookOff game;
  // Room for a fourth item means that the second topping is refused for its category and not for
  // lack of space.
  game.setup.RecipesData->recipes[0].maxNoElements = 4;
  const std::tuple<std::vector<std::string>, const char*, Verdict> cases[] = {
      {{}, "Bun", {true, ""}},
      {{}, "Patty", {false, "You need to pick Bun first"}},
      {{"Bun"}, "Cheese", {false, "You need to pick Patty first"}},
      {{"Bun", "Patty"}, "Lettuce", {true, ""}},
      {{"Bun", "Patty"}, "Berry", {false, ""}},
      {{"Bun", "Patty", "Cheese"}, "Lettuce", {false, ""}},
  };
  for (const auto& [items, next, verdict] : cases) {
    EXPECT_EQ(CanTakeIngredient(*Plated(items), game.Item(next)), verdict) << next;
    // A second plate is built because taking an item changes it; both calls must agree on the
    // answer.
    EXPECT_EQ(Plated(items)->TakesIngredient(game.Item(next), false), verdict.first) << next;
  }

  // The hint names the category, where there is one, instead of the item.
  game.Item("Patty")->category = "meat";
  EXPECT_EQ(CanTakeIngredient(*Plated({"Bun"}), game.Item("Cheese")).second, "You need to pick a meat first");
  // With a limit of one, the bun fills the plate and even the right next item is refused.
  game.setup.RecipesData->recipes[0].maxNoElements = 1;
  EXPECT_FALSE(Plated({"Bun"})->TakesIngredient(game.Item("Patty"), false));
}

TEST(Recipes, FillAnOrderOnlyWithItsTopping) {
  CookOff game;
  const RecipePtr withCheese = game.Dish("Burger");
  const std::string incomplete = "Something is missing from this order!";
  const std::string wrong = "That is not what was ordered!";
  // The last value tells whether the plate can still become the order. Lettuce gets the same
  // message as a missing topping, but rules out a burger ordered with cheese.
  const std::tuple<std::vector<std::string>, Verdict, bool> cases[] = {
      {{"Bun"}, {false, wrong}, true},
      {{"Bun", "Patty"}, {false, incomplete}, true},
      {{"Bun", "Patty", "Lettuce"}, {false, incomplete}, false},
      {{"Bun", "Patty", "Cheese"}, {true, ""}, true},
  };
  for (const auto& [items, verdict, couldBecomeIt] : cases) {
    EXPECT_EQ(CompareWithOrderRecipe(*Plated(items), withCheese.get()), verdict) << items.back();
    EXPECT_EQ(IsPartOfRecipe(*Plated(items), withCheese.get(), true), couldBecomeIt) << items.back();
  }

  const RecipePtr right = Plated({"Bun", "Patty", "Cheese"});
  EXPECT_EQ(CompareWithOrderRecipe(NullRecipe(), withCheese.get()), Verdict(false, incomplete));
  EXPECT_EQ(CompareWithOrderRecipe(*right, game.Dish("Fries").get()), Verdict(false, wrong));
  // An order that is already complete takes nothing more, and the refusal carries no message.
  Complete(*withCheese);
  EXPECT_EQ(CompareWithOrderRecipe(*right, withCheese.get()), Verdict(false, ""));
}

TEST(Recipes, ScoreWhatWentOnThePlateAndOnlyWhenComplete) {
  CookOff game;
  const RecipePtr burger = game.Dish("Burger");
  burger->TakesIngredient(game.Item("Bun"), true);
  burger->TakesIngredient(game.Item("Patty"), false);
  // This burger asks for cheese, so lettuce is refused and adds nothing to the 45.
  EXPECT_FALSE(burger->TakesIngredient(game.Item("Lettuce"), false));
  EXPECT_EQ(burger->Score(), 25 + 20);
  burger->TakesIngredient(game.Item("Cheese"), true);

  const RecipeList order{burger, game.Dish("Fries"), game.Dish("Juice")};
  Complete(*order[2]);
  // The premium cheese completes the burger at 57 and the juice adds 8; the fries are unfinished
  // and count for nothing.
  EXPECT_EQ(TotalScore(order), 25 + 20 + 12 + 8);
}

TEST(Recipes, AreOrderedByCourseWithADrinkAloneOneTimeInFour) {
  CookOff game;
  Zv::Tilrun::Example::OrderManager orders(game.setup.RecipesData->recipes);
  std::map<std::string, int> seen;
  for (int i = 0; i < 4000; ++i) {
    std::string courses;
    for (const RecipePtr& dish : orders.GenerateOrder()) {
      courses += dish->RecipeData->tag[0];
      // Exactly one topping is asked for where a dish has any, and none where it has not.
      EXPECT_EQ(std::ranges::count(dish->optionals, true, &Recipe::Ingredient::IsRequired), !dish->optionals.empty());
    }
    ++seen[courses];
  }
  // Three courses give 2 x 2 x 2 - 1 = 7 combinations that are not empty. Dishes in another order
  // would add keys such as "BM".
  EXPECT_EQ(seen.size(), 7u);
  // A drink alone takes 1000 of the 4000 and the other six share 3000, 500 each. The margins are
  // over three standard deviations, about 27 and 21, so chance rarely fails them.
  EXPECT_NEAR(seen["B"], 1000, 100);
  for (const char* courses : {"M", "S", "MS", "MB", "SB", "MSB"}) EXPECT_NEAR(seen[courses], 500, 80) << courses;
}
}  // namespace
