/*
 * Fills in a reward record and decides whether it unlocks a card: at level 0 with 5 saved and a
 * value of 5, the card is new, so the grant must already be in the save.
 */
#include "campaign/rewards/reward_analytics_events.h"

#include "collection/unit_item_data.h"

RewardDataAnalytics::RewardDataAnalytics(std::string baseType, std::string type, std::string name, int value,
                                         UnitItemData* cardData)
    : BaseType(std::move(baseType)),
      Type(std::move(type)),
      Name(std::move(name)),
      Value(value),
      CardData(cardData),
      CardUnlock(cardData && cardData->SavedData->level == 0 && cardData->SavedData->quantity == value) {}
