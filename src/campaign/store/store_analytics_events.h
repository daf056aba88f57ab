#pragma once

#include <string>
#include <vector>

#include "core/events/event_manager.h"
#include "core/rewards/reward_analytics.h"

class BoosterItemData;
class UnitItemData;

struct BOOSTER_BUY : GameEvent {
  BOOSTER_BUY(BoosterItemData* boosterItem, int quantity, bool fromStore)
      : boosterItem(boosterItem), quantity(quantity), fromStore(fromStore) {}

  BoosterItemData* boosterItem;
  int quantity;
  bool fromStore;
};

struct STORE_CHEST_PURCHASE : GameEvent {
  // A coin entry leaves the list and becomes `Reward_Coin_Value`.
  STORE_CHEST_PURCHASE(bool isPurchaseSuccessful, int purchaseCost, std::vector<RewardDataAnalytics> rewards,
                       std::string chestName)
      : chestName(std::move(chestName)),
        Is_Purchase_Successful(isPurchaseSuccessful),
        Purchase_Cost(purchaseCost),
        rewardList(std::move(rewards)) {
    for (size_t i = 0; i < rewardList.size(); ++i) {
      if (rewardList[i].Type != "Coins") continue;
      Reward_Coin_Value = rewardList[i].Value;
      rewardList.erase(rewardList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  std::string chestName;
  bool Is_Purchase_Successful;
  int Purchase_Cost;
  int Reward_Coin_Value = 0;
  std::vector<UnitItemData*> cardData;
  std::vector<int> cardAmount;
  std::vector<RewardDataAnalytics> rewardList;
};

struct STORE_CHEST_COLLECT_ITEM : GameEvent {
  STORE_CHEST_COLLECT_ITEM(int index, std::string type, std::string name, int value)
      : RewardIndex(index), Reward_Type(std::move(type)), Reward_Name(std::move(name)), Reward_Value(value) {}

  int RewardIndex;
  std::string Reward_Type;
  std::string Reward_Name;
  int Reward_Value;
};

struct STORE_DAILY_REWARD : GameEvent {
  STORE_DAILY_REWARD(std::string type, int quantity) : Reward_Type(std::move(type)), Reward_Quantity(quantity) {}

  std::string Reward_Type;
  int Reward_Quantity;
};
