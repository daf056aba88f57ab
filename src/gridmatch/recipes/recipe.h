#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/base/containers.h"
#include "gridmatch/forward.h"

// How one dish is made. It names each kind of item at most once.
struct RecipeData {
  std::string Name;
  // In the order in which they go on the plate.
  std::vector<IngredientData*> ingredients;
  std::vector<IngredientData*> optionals;
  int maxNoElements = 0;
  // The course: "Main", "Side" or "Beverage".
  std::string tag;
  // The station that cooks the assembled dish; empty when it is served as it is.
  std::string goesInPreparator;
  std::string preparationSoundID;
  float preparationTime = 0;
  float overPreparationTime = 0;
  Template<VisualRecipe> prefab;

  bool RequirePreparation() const { return !goesInPreparator.empty(); }
};

// The menu of a match.
class RecipesData : public Asset {
 public:
  std::vector<RecipeData> recipes;

  // The dish that an item starts on an empty plate; null when none uses it.
  const RecipeData* FirstUsing(const IngredientData* kind) const;
};

// One dish, either as a customer ordered it or as far as a seat has put it together.
class Recipe {
 public:
  struct Ingredient {
    bool isFullfilled = false;
    IngredientData* Data = nullptr;
    // Of an optional: the customer chose it, or the plate allows it.
    bool IsRequired = false;
    bool isPremium = false;
  };

  Recipe() = default;
  // The definition must outlive the recipe.
  explicit Recipe(const ::RecipeData& data);
  virtual ~Recipe() = default;

  std::vector<Ingredient> ingredients;
  std::vector<Ingredient> optionals;
  const ::RecipeData* RecipeData = nullptr;
  // Each entry's score, by its kind.
  OrderedMap<const IngredientData*, int> IngredientScores;
  Template<VisualRecipe> Prefab;
  int NoElementsTaken = 0;
  // It needs no cooking, or has had it.
  bool IsPrepared = false;

  int Score() const;
  bool IsRecipeCompleted() const;
  // The first required entry that is still missing, or null.
  const Ingredient* FirstMissing() const;
  int CountFulfilled() const;

  // Adds the item if the rules allow it.
  bool TakesIngredient(IngredientData* kind, bool premium);
  // Only the required items can be added again.
  void Reset();
};

// What an empty plate or station holds.
class NullRecipe : public Recipe {};

// Neither missing nor a NullRecipe.
inline bool IsRealRecipe(const Recipe* recipe) { return recipe && !dynamic_cast<const NullRecipe*>(recipe); }
inline bool IsRealRecipe(const RecipePtr& recipe) { return IsRealRecipe(recipe.get()); }

// A loose item and whether it has been cooked.
class Ingredient {
 public:
  explicit Ingredient(IngredientData* data) : data(data) {}

  IngredientData* data = nullptr;

  bool IsCooked() const;
  void SetIsCooked(bool cooked) { isCooked = cooked; }

 private:
  bool isCooked = false;
};
