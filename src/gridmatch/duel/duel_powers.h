#pragma once

#include "board/boosters/booster_base.h"
#include "gridmatch/bots/bot_ai.h"

// The cook-off's booster: every item on the seat's cells becomes premium.
class GoldenTouch : public BoosterBase {
 public:
  void ActivatedBooster(const Arguments& param) override;
};

// The cook-off's perk: the seat's cells are dealt anew. Its price is the time that takes.
class Restock : public BoosterBase {
 public:
  float duration = 1;

  void ActivatedBooster(const Arguments& param) override;

 private:
  Routine Deal();
};

// The cook-off's mini-booster: a tip, which shrinks the longer the customer has waited.
class Tip : public BoosterBase {
 public:
  int largest = 0;

  void ActivatedBooster(const Arguments& param) override;
};

// Restocks for the bot when nothing on its cells helps with an order.
class RestockHandler : public BotAIPerkHandlerBase {
 public:
  bool Handle(Ref<GameplayGrid> grid, const RefList<Assembly>& plates, const RefList<Consumer>& customers,
              const RefList<IngredientPreparator>& stations, const BotAIHelper& helper) override;
};
