#pragma once

#include "engine/scene/scene_object.h"
#include "gridmatch/forward.h"

// A customer at one seat's counter, with an order of one or more dishes that are served one by one.
class Consumer : public Component {
 public:
  int Id = 0;
  // The dishes are shown in a column around this, `ingredientSize` apart.
  Ref<SceneObject> graphics;
  float ingredientSize = 0.8f;
  bool isLocalPlayerConsumer = false;

  // One for each dish; empty once that is served.
  RefList<VisualRecipe> visualRecipes;
  // How many orders there have been.
  int recipeCount = 0;
  RecipeList CompleteOrder;
  bool wasServed = false;

  Callback<Ref<Consumer>> OnOrderComplete;
  // The dish's index, the customer's id, the dish.
  Callback<int, int, RecipePtr> OnRecipeComplete;
  Callback<const RecipeList&, int> OnOrderReceived;
  Callback<Ref<Consumer>> OnOrderExpired;
  // Run by the seat between a completed order and the next.
  Callback<Ref<GameplayGrid>, PlayerObjectReferences*> DoBooster;
  Callback<> OnInteractableStateChanged;

  const RecipeList& Order() const { return recipes; }
  void SetOrder(RecipeList order);
  bool Interactable() const { return interactable; }
  void SetInteractable(bool canBeServed);

  // Both ignore a dish that is not of this order.
  void FinishRecipe(const RecipePtr& recipe);
  void ResetRecipe(const RecipePtr& recipe);
  bool CheckAndCompleteOrder();
  void OnClick();

  virtual void FinishedOrder();
  virtual void OrderExpired() { OnOrderExpired(this); }
  virtual void OnRecipeFinish(int index, RecipePtr recipe);
  virtual void SpawnRecipePrefabs();
  virtual void ClearPrefabs();

 private:
  RecipeList recipes;
  bool interactable = true;
};
