#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

// The pace and the leanings of an attack-pod bot.
struct BotConfigData {
  std::string name;
  // Seconds before a failed decision is tried again.
  float waitTime = 0;
  float minDecisionTime = 0;
  float maxDecisionTime = 0;
  int minAmountOfUnits = 0;
  float manaMultiplier = 1;
  std::vector<int> decisionsWeights = std::vector<int>(6);
};

namespace Opponent {

enum class Difficulty { VeryEasy = 0, Easy = 1, Medium = 2, Hard = 3, VeryHard = 4 };

struct BotConfigItem {
  std::string name;
  Difficulty difficulty = Difficulty::VeryEasy;
  // In percent; the lower bound is excluded.
  float minWinRate = 0;
  float maxWinRate = 0;
  BotConfigData config;
  // In percent.
  float swappingChance = 0;
  // Each of its cards gains from x up to, but not including, y levels.
  Vec2 cardLevelBonus;
};

// The bots that meet players above a number of trophies.
struct BotConfigBracket {
  std::string name;
  int tropies = 0;
  std::vector<BotConfigItem> difficulties;
};

struct BotCardData {
  int winRate = 0;
  int bonusLevel = 0;
};

struct CardDifficulty {
  std::string name = "CardName";
  Difficulty difficlty = Difficulty::VeryEasy;
};

class BotConfig_New : public Asset {
 public:
  // Both ascending.
  std::vector<BotConfigBracket> data;
  std::vector<BotCardData> botCardData;
  // Seconds between two looks for dragons on the wrong kind of pod.
  float swapCheckTime = 10;

  void OnLoad() override;

  // These three give null when there is none.
  const BotConfigBracket* GetBracket(int trophies) const;
  const BotConfigItem* GetBotDifficulty(const BotConfigBracket& bracket, Difficulty difficulty) const;
  const BotCardData* GetCardData(float winRate) const;
};

}  // namespace Opponent
