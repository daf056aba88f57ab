/*
 * Events that report a booster purchase and a chest purchase, whether the chest was paid for or
 * refused. The chest event sorts its rewards as it is built, so listeners get coins as a number
 * and the rest as a list.
 */
#pragma once

#include <string>
#include <vector>

#include "campaign/rewards/reward_analytics_events.h"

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
  // Coin entries leave the list; the last one gives `Reward_Coin_Value`.
  STORE_CHEST_PURCHASE(bool isPurchaseSuccessful, int purchaseCost, std::vector<RewardDataAnalytics> rewards,
                       std::string chestName)
      : chestName(std::move(chestName)),
        Is_Purchase_Successful(isPurchaseSuccessful),
        Purchase_Cost(purchaseCost),
        rewardList(std::move(rewards)) {
    // The argument has been moved from by now, so the filter has to work on the member.
    std::erase_if(rewardList, [this](const RewardDataAnalytics& reward) {
      if (reward.Type != "Coins") return false;
      Reward_Coin_Value = reward.Value;
      return true;
    });
  }

  std::string chestName;
  bool Is_Purchase_Successful;
  int Purchase_Cost;
  // Stays 0 when the list has no coins, as after a refused purchase, which passes an empty list.
  int Reward_Coin_Value = 0;
  std::vector<UnitItemData*> cardData;
  std::vector<int> cardAmount;
  std::vector<RewardDataAnalytics> rewardList;
};
