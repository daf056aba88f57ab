#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

// How quick and how attentive a cooking bot is. A delay is drawn between its two numbers of seconds
// at each use; a chance runs from 0 to 1.
class BotAIProfile : public Asset {
 public:
  // All four ends are included.
  struct MatchTimespan {
    // Rounds, from 0.
    Vec2 TurnTimespans;
    Vec2 secondsRangeForATurn;
  };

  // The least time between two actions of a kind.
  Vec2 cellTapDelay;
  Vec2 boosterTapDelay;
  Vec2 perkDelay;
  Vec2 pickFromIngredientPreparatorDelay;
  Vec2 pickFromRecipePreparatorDelay;
  Vec2 discardActionDelay;
  Vec2 serveDelay;
  // The waits after clearing a plate, after serving a customer, and after any action.
  Vec2 discardTapDelay;
  Vec2 consumerTapDelay;
  Vec2 actionsDelay;

  float cellChance = 0;
  float boosterChance = 0;
  float perkChance = 0;
  float ingredientPreparatorChance = 0;
  float recipePreparatorChance = 0;
  float discardChance = 0;
  float consumerChance = 0;

  std::vector<MatchTimespan> perksTimespans;
  bool useBoosters = true;

  float RecipePreparatorChange() const { return recipePreparatorChance; }
  // Whether a perk may be used at this second of a turn in this round.
  bool HaveValidTimestamp(float turnTime, int turn) const;
};

// Picks the profile of the bot on the same object.
class BotProfileFactory : public Component {
 public:
  std::vector<BotAIProfile*> easyProfiles;
  std::vector<BotAIProfile*> mediumProfiles;
  std::vector<BotAIProfile*> hardProfiles;

  // One of the easy ones, or null.
  virtual BotAIProfile* GenerateProfile() const;
};
