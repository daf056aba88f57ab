#pragma once

#include <optional>
#include <string>

#include "battle/bots/bot.h"
#include "engine/assets/asset.h"

// How well a bot plays, and against which players.
struct BotDifficulty {
  std::string name;
  // In percent; the lower bound is excluded.
  float minWinRate = 0;
  float maxWinRate = 0;
  // Seconds before a failed decision is tried again.
  float waitTime = 0;
  float minDecisionTime = 0;
  float maxDecisionTime = 0;
  // It does nothing but summon until it has this many towers.
  int minAmountOfUnits = 0;
  float manaMultiplier = 1;
  std::vector<int> decisionsWeights;
};

class BotConfig : public Asset {
 public:
  // The first two meet new players, and the last meets those on a winning streak.
  std::vector<BotDifficulty> difficulties;
};

// The bot of matches without attack pods. Its difficulty follows the player's win rate.
class OpponentAI : public Bot {
 public:
  BotConfig* botConfig = nullptr;
  float minDecisionTime = 0;
  float maxDecisionTime = 0;
  float waitTime = 0;
  int minAmountOfUnits = 6;
  std::optional<BotDifficulty> difficulty;

  void OnStart() override;
  void OnUpdate() override;

  bool TakeDecision(int decision) override;
  void SetDifficultyData();
  void SetTutorialData();
  void SetDifficulty(int index);

 private:
  int ChooseDifficulty() const;
  // Returns the wait until the next.
  float Decide();

  int unitsNr = 0;
};
