/*
 * Finds the rows of a bot's configuration that fit a player's trophies and win rate. The two range
 * lookups walk neighbouring rows and rely on ascending order, with the last row as the open end.
 * The pointers they return lead into the asset's own lists, so changing those lists makes them
 * invalid.
 */
#include "battle/bots/bot_config_new.h"

#include "engine/engine.h"

REGISTER(BotConfigData) {
  FIELDS(name, waitTime, minDecisionTime, maxDecisionTime, minAmountOfUnits, manaMultiplier, decisionsWeights);
}
REGISTER_ENUM(Opponent::Difficulty, VeryEasy, Easy, Medium, Hard, VeryHard);
REGISTER(Opponent::BotConfigItem) {
  FIELDS(difficulty, minWinRate, maxWinRate, config, swappingChance, cardLevelBonus);
}
REGISTER(Opponent::BotConfigBracket) { FIELDS(tropies, difficulties); }
REGISTER(Opponent::BotCardData) { FIELDS(winRate, bonusLevel); }
REGISTER(Opponent::CardDifficulty) { FIELDS(name, difficlty); }
REGISTER(Opponent::BotConfig_New) { FIELDS(data, botCardData, swapCheckTime); }

namespace Opponent {

// These names are not among the registered fields, so they are derived from the loaded values.
void BotConfig_New::OnLoad() {
  for (BotConfigBracket& bracket : data) {
    bracket.name = std::to_string(bracket.tropies);
    for (BotConfigItem& item : bracket.difficulties) item.name = EnumName(item.difficulty);
  }
}

const BotConfigBracket* BotConfig_New::GetBracket(int trophies) const {
  for (int i = 0; i + 1 < Count(data); ++i) {
    // The upper bound belongs to the lower bracket: with brackets at 0, 100 and 300, 100 trophies
    // give the first, 101 the second and 5000 the last.
    if (trophies <= data[i + 1].tropies) return &data[i];
  }
  return data.empty() ? nullptr : &data.back();
}

const BotConfigItem* BotConfig_New::GetBotDifficulty(const BotConfigBracket& bracket, Difficulty difficulty) const {
  const auto found = std::ranges::find(bracket.difficulties, difficulty, &BotConfigItem::difficulty);
  if (found != bracket.difficulties.end()) return &*found;
  Log::Error("Difficulty '{}' not found", EnumName(difficulty));
  return nullptr;
}

const BotCardData* BotConfig_New::GetCardData(float winRate) const {
  for (int i = 0; i + 1 < Count(botCardData); ++i) {
    // Here the lower bound is included: with rows at 0, 40 and 60, a rate of 40 gives the second
    // row.
    if (botCardData[i].winRate <= winRate && winRate < botCardData[i + 1].winRate) return &botCardData[i];
  }
  return botCardData.empty() ? nullptr : &botCardData.back();
}

}  // namespace Opponent
