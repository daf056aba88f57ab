/*
 * Plain records that carry granted rewards and chest contents to the listeners of the
 * EventManager. A reward is described once and then either listed directly in a progression event
 * or wrapped with its chest and currency for a chest event. The records own their strings and
 * lists but only point at card data, which has to outlive them.
 */
#pragma once

#include <string>
#include <vector>

#include "core/events/event_manager.h"

class UnitItemData;

// One granted reward, as analytics describes it.
struct RewardDataAnalytics {
  RewardDataAnalytics() = default;
  RewardDataAnalytics(std::string baseType, std::string type, std::string name, int value, UnitItemData* cardData);

  std::string BaseType;
  std::string Type;
  std::string Name;
  int Value = 0;
  // May be null, and the constructor then leaves CardUnlock false.
  UnitItemData* CardData = nullptr;
  // The reward is the dragon's first copy.
  bool CardUnlock = false;
};

// One line of a chest, as analytics describes it.
struct ChestDataAnalytics {
  // The leading :: is needed because the member below has the same name as its type and hides that
  // type inside this struct.
  ChestDataAnalytics(std::string chestType, ::RewardDataAnalytics reward, std::string currencyType, int currencyValue)
      : ChestType(std::move(chestType)),
        CurrencyType(std::move(currencyType)),
        CurrencyValue(currencyValue),
        RewardDataAnalytics(std::move(reward)) {}

  std::string ChestType;
  std::string CurrencyType;
  int CurrencyValue;
  ::RewardDataAnalytics RewardDataAnalytics;
};

struct PROGRESSION_REWARD : GameEvent {
  PROGRESSION_REWARD(int arenaNr, std::string arenaName, int trophyCount, std::vector<RewardDataAnalytics> rewardList)
      : ArenaNr(arenaNr),
        ArenaName(std::move(arenaName)),
        TrophyCount(trophyCount),
        rewardList(std::move(rewardList)) {}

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
