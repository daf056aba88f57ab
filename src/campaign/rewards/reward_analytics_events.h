#pragma once

#include <string>
#include <vector>

#include "core/events/event_manager.h"
#include "core/rewards/reward_analytics.h"

struct PROGRESSION_REWARD : GameEvent {
  PROGRESSION_REWARD(int arenaNr, std::string arenaName, int trophyCount, std::vector<RewardDataAnalytics> rewardList)
      : ArenaNr(arenaNr), ArenaName(std::move(arenaName)), TrophyCount(trophyCount), rewardList(std::move(rewardList)) {}

  int ArenaNr;
  std::string ArenaName;
  int TrophyCount;
  std::vector<RewardDataAnalytics> rewardList;
};

struct CHEST_REWARD : GameEvent {
  CHEST_REWARD(int arenaNr, int trophyCount, std::vector<ChestDataAnalytics> rewardList, std::string currencyType,
               int currencyValue)
      : ArenaNr(arenaNr),
        TrophyCount(trophyCount),
        CurrecyType(std::move(currencyType)),
        CurrecyValue(currencyValue),
        rewardList(std::move(rewardList)) {}

  int ArenaNr;
  std::string ArenaName;
  int TrophyCount;
  std::string CurrecyType;
  int CurrecyValue;
  std::vector<ChestDataAnalytics> rewardList;
};

struct FEEDBACK_REWARD : GameEvent {
  FEEDBACK_REWARD(std::string rewardType, float amount) : rewardType(std::move(rewardType)), amount(amount) {}

  std::string rewardType;
  float amount;
};
