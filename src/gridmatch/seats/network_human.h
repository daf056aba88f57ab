#pragma once

#include <cstdint>

#include "gridmatch/seats/player.h"

// The seat of a remote person. Scores and new orders are that person's device's business, so this
// only reports what happens at the seat. The game has no transport to drive it with.
class NetworkHuman : public Player {
 public:
  void StartMatch() override;
  void OrderComplete(Ref<Consumer> consumer) override;
  void OnOrderExpired(Ref<Consumer> consumer) override;
  void OnRecipeComplete(int recipeIndex, int consumerIndex, RecipePtr recipe) override;
  void AddBonusScore(int) override {}

 protected:
  void OnActivation() override;
  void OnDeactivation() override;
};

// The message codes of an online match.
struct NetworkEventCode {
  enum : uint8_t {
    FirstPlayerSelected = 49,
    MatchStarted = 50,
    GridInit = 51,
    CellSelected = 52,
    CellSet = 53,
    CellOwnerSwitch = 54,
    CellPremiumEnable = 55,
    CellHighlight = 56,
    CellUnhighlight = 57,
    TurnChanged = 58,
    MatchOver = 59,
    ConsumerRecipesChanged = 60,
    BoosterActivated = 61,
    BoosterStep = 62,
    BoosterDone = 63,
    BoosterConsume = 64,
    BoosterDeactivated = 65,
    PerkActivated = 66,
    PerkDeactivated = 67,
    PerkStepDone = 68,
    PerkDone = 69,
    MiniBoosterActivated = 70,
    MiniBoosterDeactivated = 71,
    MiniBoosterChosen = 72,
    MiniBoosterStepDone = 73,
    MiniBoosterShow = 74,
    MiniBoosterHide = 75,
    OnCellTap = 76,
    OnIngredientPreparatorTap = 77,
    OnRecipePreparatorTap = 78,
    OnConsumerTap = 79,
    OnAssemblyTap = 80,
    ConsumerImageChanged = 81,
    OnAssemblyIngredientTaken = 82,
    OnIngredientPreparatorSet = 83,
    OnScoreChanged = 84,
  };
};
