/*
 * Registers the fields of the bot profiles and their factory, draws a profile at random, and tells
 * whether a perk fits the present moment of the match.
 */
#include "gridmatch/bots/bot_ai_profile.h"

#include "core/util/collection_extensions.h"
#include "engine/engine.h"

REGISTER(BotAIProfile::MatchTimespan) { FIELDS(TurnTimespans, secondsRangeForATurn); }
REGISTER(BotAIProfile) {
  FIELDS(cellTapDelay, boosterTapDelay, perkDelay, pickFromIngredientPreparatorDelay, pickFromRecipePreparatorDelay,
         discardActionDelay, discardTapDelay, serveDelay, consumerTapDelay, actionsDelay, cellChance, boosterChance,
         perkChance, ingredientPreparatorChance, recipePreparatorChance, discardChance, consumerChance, perksTimespans,
         useBoosters);
}
REGISTER(BotProfileFactory) { FIELDS(easyProfiles, mediumProfiles, hardProfiles); }

bool BotAIProfile::HaveValidTimestamp(float turnTime, int turn) const {
  const auto within = [](float value, Vec2 range) { return range.x <= value && value <= range.y; };
  // A single span has to hold both values, and without spans the answer is false. Given rounds 1
  // to 2 and seconds 5 to 10, second 10 of round 2 passes, but second 7 of round 3 does not.
  return std::ranges::any_of(perksTimespans, [&](const MatchTimespan& span) {
    return within(turn, span.TurnTimespans) && within(turnTime, span.secondsRangeForATurn);
  });
}

BotAIProfile* BotProfileFactory::GenerateProfile() const { return CollectionExtensions::Random(easyProfiles); }
