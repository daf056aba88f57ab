// The rows of the store, chests and the trophy ladder.

#include "analytics/analytics_handler.h"
#include "collection/unit.h"
#include "core/profile/profile.h"
#include "engine/engine.h"

namespace Zarvix {
namespace {
// The contents of a chest start at item 4, so six places reach item 9.
constexpr int kChestPlaces = 6;
// The ladder rows rely on this width: the first reward has items 3 to 6, the second 7 to 10, and
// the chest's currency starts at 11. A change here means moving those numbers too.
constexpr int kItemsPerReward = 4;

// These rows write "NA" in the places that they have nothing for.
Texts FilledUp(Texts texts, int places) {
  texts.resize(places, "NA");
  return texts;
}

// A missing reward still fills its four places, so the items after it keep their meaning.
Texts RewardTexts(const std::vector<RewardDataAnalytics>& rewards, int index) {
  if (!HasIndex(rewards, index)) return FilledUp({}, kItemsPerReward);
  const RewardDataAnalytics& reward = rewards[index];
  return {Piped(reward.BaseType, reward.CardUnlock), reward.Type, reward.Name, AsText(reward.Value)};
}

// There are three outcomes. No line at all gives four times "NA"; a line without a card or its
// unit data keeps the chest type and has "NA" in the other three; a full line gives type, unit
// type, unit name and experience.
Texts RewardTexts(const std::vector<ChestDataAnalytics>& lines, int index) {
  if (!HasIndex(lines, index)) return FilledUp({}, kItemsPerReward);
  const ChestDataAnalytics& line = lines[index];
  const UnitItemData* card = line.RewardDataAnalytics.CardData;
  if (!card || !card->unitData) return FilledUp({line.ChestType}, kItemsPerReward);
  return {line.ChestType, AsText(card->unitData->unitType), card->unitData->unitName, AsText(card->Experience())};
}
}  // namespace

void AnalyticsHandler::AddCoinClick(const ADD_COINS_CLICK& event) {
  LogItems(EventName::ADD_COINS_CLICK, {{0, event.ScreenName}, {1, event.Coins}});
}

void AnalyticsHandler::DailyReward(const STORE_DAILY_REWARD& event) {
  LogWithTutorial(
      EventName::STORE_DAILY_REWARD,
      {{0, event.Reward_Type}, {1, event.Reward_Quantity}, {kFlowsItem, Piped("Source", event.Reward_Quantity)}});
}

void AnalyticsHandler::StoreChestPurchase(const STORE_CHEST_PURCHASE& event) {
  // A reward without a card leaves the middle part empty, so the type is followed by "||" and the
  // value. Unused places up to the sixth are filled with "NA" below.
  const Texts contents = DescribeFirst(kChestPlaces, event.rewardList, [&](int i) {
    const RewardDataAnalytics& reward = event.rewardList[i];
    return Piped(reward.Type, reward.CardData ? reward.CardData->name : "", reward.Value);
  });
  // Only a successful purchase with a cost above 0 is a sink: a cost of 100 gives "Sink|100",
  // while a failed or free one leaves the flows empty.
  const bool paid = event.Is_Purchase_Successful && event.Purchase_Cost > 0;
  LogWithTutorial(EventName::STORE_CHEST_PURCHASE, {
                                                       {0, event.chestName},
                                                       {1, event.Is_Purchase_Successful},
                                                       {2, event.Purchase_Cost},
                                                       {3, event.Reward_Coin_Value},
                                                       {4, FilledUp(contents, kChestPlaces)},
                                                       {kFlowsItem, paid ? Piped("Sink", event.Purchase_Cost) : ""},
                                                   });
}

void AnalyticsHandler::StoreChestCollectItem(const STORE_CHEST_COLLECT_ITEM& event) {
  // At most one place gets the gain, as the name can match only one currency. A "Coin" reward of
  // 50 gives "Source|50, NS|0, NS|0, NS|0"; the third place, trophies, is kNoFlow in every case.
  // Unlike other rows, this one has a space after each comma.
  const auto flow = [&](std::string_view currency) {
    return event.Reward_Name == currency ? Piped("Source", event.Reward_Value) : kNoFlow;
  };
  LogItems(EventName::STORE_CHEST_COLLECT_ITEM,
           {
               {0, event.RewardIndex + 1},
               {1, event.Reward_Type},
               {2, event.Reward_Name},
               {3, event.Reward_Value},
               {kFlowsItem, Text::Join({flow("Coin"), flow("Energy"), kNoFlow, flow("Dust")}, ", ")},
           });
}

void AnalyticsHandler::OnPregressionMapClick(const PROGRESSION_MAP_CLICK& event) {
  LogItems(EventName::PROGRESSION_MAP_CLICK, {{0, event.arenaNumber}, {1, event.arenaName}, {2, event.trophyCount}});
}

// Trophies stand where other rows have the materials.
void AnalyticsHandler::LogLadderReward(EventName eventName, int trophiesGained, Items items) {
  // Fills items 0, 1, 2 and kMaterialsItem, so callers start at 3. The arena is written one higher
  // than its index, and a gain of 0 trophies leaves its item empty.
  items.insert(items.end(), {
                                {0, Arena() + 1},
                                {1, ArenaName()},
                                {2, profileData->OnlineData().Get(OnlineDataFields::Trophies)},
                                {kMaterialsItem, SourceOf(trophiesGained)},
                            });
  LogItems(eventName, items);
}

void AnalyticsHandler::ProgressionReward(const PROGRESSION_REWARD& event) {
  // Only the first two rewards are reported, and later ones in the list are left out.
  LogLadderReward(EventName::PROGRESSION_REWARD, event.TrophyCount,
                  {{3, RewardTexts(event.rewardList, 0)}, {7, RewardTexts(event.rewardList, 1)}});
}

void AnalyticsHandler::ChestReward(const CHEST_REWARD& event) {
  // Items 11 and 12 name whatever currency it was, but only "Coin" also makes a flow: 100 of it
  // give "Source|100".
  LogLadderReward(EventName::CHEST_REWARD, event.TrophyCount,
                  {
                      {3, RewardTexts(event.rewardList, 0)},
                      {7, RewardTexts(event.rewardList, 1)},
                      {11, event.CurrecyType},
                      {12, event.CurrecyValue},
                      {kFlowsItem, event.CurrecyType == "Coin" ? Piped("Source", event.CurrecyValue) : ""},
                  });
}
}  // namespace Zarvix
