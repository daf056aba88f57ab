#pragma once

#include <optional>

#include "gridmatch/bots/bot_ai_helper.h"
#include "gridmatch/seats/player.h"

class BotAIProfile;
class BotProfileFactory;

// Knows when one perk is worth using, and uses it for the bot.
class BotAIPerkHandlerBase : public Component {
 public:
  std::string perkName;
  bool wasUsed = false;

  // True when it used the perk.
  virtual bool Handle(Ref<GameplayGrid>, const RefList<Assembly>&, const RefList<Consumer>&,
                      const RefList<IngredientPreparator>&, const BotAIHelper&) {
    return false;
  }

 protected:
  BotAIPerkHandlerBase() = default;
};

// A rival cook who reads the orders. During its turn it goes round eight chores again and again, at
// the pace of its profile; with no profile it stands idle.
class BotAI : public PaidByOrderPlayer {
 public:
  BotAI() : PaidByOrderPlayer(false) {}

  RuntimeMatchData* runtimeMatchData = nullptr;
  // In the order they are tried.
  RefList<BotAIPerkHandlerBase> perks;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnActivation() override;
  void OnDeactivation() override;

 private:
  void Init();
  void OnActiveStateChange();
  Routine DoActions();
  // Enough real time has passed since the last action of a kind, and the bot thinks of it.
  bool IsDue(float lastTime, Vec2 delay, float chance) const;
  Wait Rest(bool acted) const;

  Routine TakeElementFromGrid();
  Routine TakeElementFromIngredientPreparator();
  Routine PutElementToPreparator();
  Routine TakeElementFromRecipePreparator();
  Routine UseBooster();
  Routine UsePerk();
  Routine Serve();
  Routine Discard();

  // Each makes at most one move, and says whether it did.
  bool PickCell();
  bool ClearIngredientPreparator();
  bool SendPlateToCook();
  bool ClearRecipePreparator();
  bool TryPerks();

  BotAIProfile* currentProfile = nullptr;
  RefList<GridCell> cells;
  std::optional<BotAIHelper> botAIHelper;
  Ref<BotProfileFactory> profileFactory;
  float lastCellTapTime = 0;
  float lastBoosterTapTime = 0;
  float lastPerkTime = 0;
  float lastIngredientPreparatorTime = 0;
  float lastRecipePreparatorTime = 0;
  float lastDiscardTime = 0;
  float lastConsumerTime = 0;
};
