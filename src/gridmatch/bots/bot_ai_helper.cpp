/*
 * Answers questions about one seat by adding up or searching its customers, plates and stations.
 * Both constructors fill the same lists, and the methods read the present state of what those
 * lists hold; no answer is stored, so each is good only for the moment it is given. The counts
 * build on one another: a measure of one entry is summed over a dish, then an order, then the
 * customers, and IsShortOf weighs that demand against the supply. The questions that look up an
 * ingredient's dish need runtimeMatchData to be set.
 */
#include "gridmatch/bots/bot_ai_helper.h"

#include "board/grid/ingredient_data.h"
#include "board/runtime_match_data.h"
#include "engine/engine.h"
#include "gridmatch/customers/consumer.h"
#include "gridmatch/kitchen/assembly.h"
#include "gridmatch/kitchen/ingredient_preparator.h"
#include "gridmatch/kitchen/recipe_preparator.h"
#include "gridmatch/match/match_setup.h"
#include "gridmatch/seats/player_object_references.h"

namespace {
using Entry = Recipe::Ingredient;

// A measure that returns a bool adds 0 or 1, so the same sum also counts matches. An empty list
// gives 0.
template <class List, class Measure>
int Sum(const List& list, Measure measure) {
  int sum = 0;
  for (const auto& element : list) sum += measure(element);
  return sum;
}

// Adds up over the required items of an ordered dish and its chosen optionals.
template <class Measure>
int SumOrdered(const RecipePtr& recipe, Measure measure) {
  // An order may hold an empty entry, which adds nothing.
  if (!recipe) return 0;
  // With two matching ingredients, one matching optional that is required and one that is not, a
  // measure of 1 for each match gives 2 + 1 = 3.
  return Sum(recipe->ingredients, measure) +
         Sum(recipe->optionals, [&](const Entry& entry) { return entry.IsRequired ? measure(entry) : 0; });
}

bool HasOrdered(const Consumer& consumer, const Recipe& recipe) {
  return std::ranges::any_of(consumer.Order(), [&](const RecipePtr& ordered) {
    return RecipeExtension::CompareWithOrderRecipe(recipe, ordered.get()).first;
  });
}
}  // namespace

BotAIHelper::BotAIHelper(RefList<Consumer> consumers, RefList<IngredientPreparator> ingredientPreparators,
                         RefList<RecipePreparator> recipePreparators, RefList<Assembly> assemblies,
                         RuntimeMatchData* runtimeMatchData)
    : consumers(std::move(consumers)),
      ingredientPreparators(std::move(ingredientPreparators)),
      recipePreparators(std::move(recipePreparators)),
      assemblies(std::move(assemblies)),
      runtimeMatchData(runtimeMatchData) {}

BotAIHelper::BotAIHelper(const PlayerObjectReferences& seat, RuntimeMatchData* runtimeMatchData)
    : BotAIHelper(seat.Consumers, seat.IngredientPreparators, seat.RecipePreparators, seat.Assemblies,
                  runtimeMatchData) {}

// Counts entries and not dishes, so a dish that lists the item twice adds 2.
int BotAIHelper::CountIngredientInConsumerOrder(const IngredientData* ingredient, const Consumer& consumer) {
  if (!consumer.Interactable()) return 0;
  return Sum(consumer.Order(), [&](const RecipePtr& recipe) {
    if (!recipe || recipe->IsRecipeCompleted()) return 0;
    return SumOrdered(recipe, [&](const Entry& entry) { return entry.Data == ingredient; });
  });
}

int BotAIHelper::CountIngredientInOrders(const IngredientData* ingredient) const {
  return Sum(consumers, [&](Ref<Consumer> consumer) { return CountIngredientInConsumerOrder(ingredient, *consumer); });
}

int BotAIHelper::CountIngredientInAssemblies(const IngredientData* ingredient) const {
  // Only entries already filled count, and an optional counts here whether or not it is marked as
  // required.
  const auto isThere = [&](const Entry& entry) { return entry.Data == ingredient && entry.isFullfilled; };
  return Sum(assemblies, [&](Ref<Assembly> plate) {
    return Sum(plate->recipe->ingredients, isThere) + Sum(plate->recipe->optionals, isThere);
  });
}

int BotAIHelper::CountIngredientInPreparators(const IngredientData* ingredient) const {
  return Sum(ingredientPreparators,
             [&](auto station) { return station->CountIngredientInPreparatorPoints(ingredient); });
}

// The comparison is strict: with 2 on order, 1 on a plate and 1 on a station, 2 > 2 fails and no
// more is wanted.
bool BotAIHelper::IsShortOf(const IngredientData* ingredient) const {
  return CountIngredientInOrders(ingredient) >
         CountIngredientInAssemblies(ingredient) + CountIngredientInPreparators(ingredient);
}

int BotAIHelper::CountRecipeInConsumerOrder(const Recipe& recipe, const Consumer& consumer) {
  if (!consumer.Interactable()) return 0;
  // The match is a yes or no for each ordered dish, so a recipe that fits two of them counts as 2.
  return Sum(consumer.Order(),
             [&](const RecipePtr& ordered) { return RecipeExtension::IsPartOfRecipe(recipe, ordered.get(), true); });
}

int BotAIHelper::CountRecipeInOrders(const Recipe& recipe) const {
  return Sum(consumers, [&](Ref<Consumer> consumer) { return CountRecipeInConsumerOrder(recipe, *consumer); });
}

int BotAIHelper::CountRecipeInAssembles(const Recipe& recipe) const {
  return Sum(assemblies,
             [&](auto plate) { return RecipeExtension::IsPartOfRecipe(recipe, plate->recipe.get(), false); }) +
         Sum(recipePreparators, [&](auto station) { return station->CountRecipeInPreparatorPoints(recipe); });
}

bool BotAIHelper::SameRecipeInOrders(const Recipe& recipe) const {
  return std::ranges::any_of(consumers, [&](Ref<Consumer> consumer) { return HasOrdered(*consumer, recipe); });
}

bool BotAIHelper::HaveFreeAssembly() const { return std::ranges::any_of(assemblies, &Assembly::IsAvailable); }

bool BotAIHelper::HasPlateFor(const IngredientData* ingredient) const {
  const RecipeData* dish = runtimeMatchData->matchSetup->RecipesData->FirstUsing(ingredient);
  // A new recipe of the dish stands in for the free plate, to ask whether the ingredient may come
  // first. Only the first dish that uses the ingredient is tried this way.
  if (dish && HaveFreeAssembly() && RecipeExtension::CanTakeIngredient(Recipe(*dish), ingredient).first) return true;
  // Failing that, the plates answer for themselves, so one that is under way can still take it as
  // its next item.
  return std::ranges::any_of(assemblies, [&](auto plate) { return plate->CanTakeIngredient(ingredient).first; });
}

bool BotAIHelper::HaveFreeIngPreparator() const {
  return std::ranges::any_of(ingredientPreparators, &IngredientPreparator::HaveFreePrepPoint);
}

bool BotAIHelper::CheckIngredientRecipeTag(const std::string& tag, const IngredientData* ingredient) const {
  // An ingredient shared by several dishes is judged by the first of them alone, and one that no
  // dish uses gives false.
  const RecipeData* dish = runtimeMatchData->matchSetup->RecipesData->FirstUsing(ingredient);
  return dish && dish->tag == tag;
}

Ref<Consumer> BotAIHelper::GetMaxScoreConsumer() const {
  const auto worth = [](Ref<Consumer> consumer) {
    // The lowest possible value makes this customer lose to one who can be served, even to one
    // whose order is worth 0. When nobody can be served, the first customer is still returned, so
    // a result that is not null says nothing about Interactable.
    if (!consumer->Interactable()) return std::numeric_limits<int>::min();
    return Sum(consumer->Order(), [](const RecipePtr& recipe) {
      return SumOrdered(recipe, [](const Entry& entry) { return entry.Data->defaultScore; });
    });
  };
  // Of equally good orders the first wins. The empty list is dealt with beforehand because
  // max_element would return its end, which must not be dereferenced.
  return consumers.empty() ? nullptr : *std::ranges::max_element(consumers, {}, worth);
}

bool BotAIHelper::ConsumerCanBeServed(const Consumer& consumer) const {
  return std::ranges::any_of(assemblies, [&](Ref<Assembly> plate) {
    // A plate that matches the order but is not yet prepared does not count.
    return plate->recipe->IsPrepared && HasOrdered(consumer, *plate->recipe);
  });
}
