#pragma once

#include <optional>

#include "core/events/event_manager.h"
#include "gridmatch/kitchen/station.h"
#include "gridmatch/recipes/recipe.h"

// A place for one dish in an oven or a juicer.
class RecipePoint : public CookingPoint {
 public:
  Ref<SceneObject> graphics;
  RecipePtr recipe = std::make_shared<NullRecipe>();

  bool IsOccupied() const override { return IsRealRecipe(recipe); }
  float Time() const override { return IsOccupied() ? recipe->RecipeData->preparationTime : kNever; }
  float BurnTime() const override { return IsOccupied() ? recipe->RecipeData->overPreparationTime : kNever; }
  void SetData(RecipePtr dish);
  void Reset();

 private:
  void OnDone() override;
  void OnBurnt() override;

  Ref<VisualRecipe> visualRecipe;
};

// A station that cooks a whole dish, which leaves its plate and comes back ready to serve.
class RecipePreparator : public Station<RecipePoint> {
 public:
  using PreparationPoint = RecipePoint;

  Callback<RecipePtr> OnDataSet;
  Callback<int> OnReset;

  // A dish must have all its required items and, if it has optionals, at least one of those.
  bool TakesRecipe(const RecipePtr& recipe);
  void RemoveItem(int index);
  void SelectItem(int index);

  // Where this very recipe lies done. An index is -1 when there is none.
  int GetRecipeIndex(const RecipePtr& recipe) const;
  std::optional<std::pair<RecipePtr, int>> GetCookedRecipe() const;
  int GetOverPreparedRecipe() const { return FirstPoint(&CookingPoint::IsOverPrepared); }
  RecipePtr GetRecipeAtIndex(int index) const { return preparationPoints.at(index).recipe; }
  int CountRecipeInPreparatorPoints(const Recipe& recipe) const;
  Vec2 GetPreparatorPointPosition(int index) const { return preparationPoints.at(index).graphics->Position(); }
};

// The recipe is a NullRecipe when a burnt one was thrown away.
struct ClickedItemInRecipePreparator_Event : GameEvent {
  ClickedItemInRecipePreparator_Event(Ref<::RecipePreparator> station, int index, RecipePtr recipe, bool overPrepared)
      : RecipePreparator(station), Index(index), Recipe(std::move(recipe)), OverPrepared(overPrepared) {}

  Ref<::RecipePreparator> RecipePreparator;
  int Index = 0;
  RecipePtr Recipe;
  bool OverPrepared = false;
};
