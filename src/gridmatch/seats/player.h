#pragma once

#include "core/events/core_events.h"
#include "engine/scene/scene_object.h"
#include "gridmatch/forward.h"

// One side of an order match: its customers, plates and stations, and its score. Every customer
// who is done gets a new order at once. Subclasses decide who does the tapping.
class Player : public Component {
 public:
  PlayerObjectReferences* sceneObjectReferences = nullptr;

  RefList<Consumer> consumers;
  RefList<Assembly> assemblyPoints;
  RefList<IngredientPreparator> ingredientPreparators;
  RefList<RecipePreparator> recipePreparators;

  // The seat and the change, on every write.
  Callback<Ref<Player>, int> OnScoreChanged;
  // On every write, changed or not.
  Callback<> OnActiveStateChanged;
  Callback<> OnObjectsSet;
  // Whether the item of a tapped cell found a place.
  Callback<> OnInvalidTap;
  Callback<> OnValidTap;

  int Score() const { return score; }
  void SetScore(int value);
  // It is this seat's turn.
  bool IsActive() const { return isActive; }
  void SetIsActive(bool active);
  bool CanInteract() const { return canInteract && !timeIsPaused; }
  void SetCanInteract(bool allowed) { canInteract = allowed; }

  void SetObjects(Ref<GameplayGrid> matchGrid, RefList<Consumer> customers, RefList<Assembly> plates,
                  RefList<IngredientPreparator> itemStations, RefList<RecipePreparator> recipeStations,
                  std::shared_ptr<IOrderFactory> orders, std::shared_ptr<OrderDistributerBase> routing);

  virtual void StartMatch();
  virtual void OrderComplete(Ref<Consumer> consumer);
  virtual void OnOrderExpired(Ref<Consumer> consumer);
  virtual void OnRecipeComplete(int recipeIndex, int consumerIndex, RecipePtr recipe);
  virtual void AddBonusScore(int bonus);

  void OnDestroy() override;

 protected:
  virtual void OnActivation() {}
  virtual void OnDeactivation() {}
  void AnnounceOrders(bool playerOrder) const;

  Ref<GameplayGrid> grid;
  std::shared_ptr<OrderDistributerBase> distributer;
  bool canInteract = false;
  bool timeIsPaused = false;

 private:
  std::shared_ptr<IOrderFactory> orderManager;
  bool isActive = false;
  int score = 0;
};

// A seat that is paid when an order ends, for the dishes served by then, rather than dish by dish.
// It reports its orders on the bus, and heeds pauses and the interaction switch.
class PaidByOrderPlayer : public Player {
 public:
  void StartMatch() override;
  void OrderComplete(Ref<Consumer> consumer) override;
  void OnOrderExpired(Ref<Consumer> consumer) override;
  void OnRecipeComplete(int recipeIndex, int consumerIndex, RecipePtr recipe) override;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit PaidByOrderPlayer(bool isLocal) : isLocal(isLocal) {}

 private:
  void Settle(const Consumer& consumer, const GameEvent& ending);
  void OnTimerPause(const TogglePause_Event& event) { timeIsPaused = !event.ShouldResume; }
  void OnInteractionPause(const ToggleUserInteraction_Event& event) { canInteract = event.ShouldEnableInteraction; }

  const bool isLocal;
};

// Where the bot has just tapped, and how far from there to draw its hand.
struct ShowOpponentHand_Event : GameEvent {
  explicit ShowOpponentHand_Event(Vec2 position, Vec2 offset = {}) : Position(position), Offset(offset) {}

  Vec2 Position;
  Vec2 Offset;
};
