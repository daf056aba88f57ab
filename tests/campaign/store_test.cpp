/*
 * Tests what the store sells and gives away: chests, free coins and boosters. A purchase runs from
 * a tile or panel through the price check to ChestManager, which rolls the cards, and ends in a
 * STORE_CHEST_PURCHASE report. The tests compare the cards shown with what was gained, and use a
 * chest of their own where the contents must be known. Others call the roll directly or move the
 * clock.
 */
#include "campaign/chests/chest_manager.h"
#include "campaign/progress_game.h"
#include "campaign/rewards/all_reward.h"
#include "campaign/store/buy_booster_popup.h"
#include "campaign/store/store_analytics_events.h"
#include "campaign/store/store_manager.h"
#include "core/ui/popup_system.h"

namespace {
ChestInventory& Chests() { return Assets::Get<ChestInventory>("chests"); }

// A free chest named "Plain", with these lines, that the store can show.
ChestData AddPlainChest(std::vector<ChestReward> lines) {
  // The first chest supplies the fields that aren't set here. Adding to the list may move its
  // items, so references taken earlier must not be used afterwards, and the caller gets a copy.
  ChestData chest = Chests().items[0];
  chest.name = "Plain";
  chest.price = 0;
  chest.rewards = std::move(lines);
  Chests().items.push_back(chest);
  return chest;
}

void BuyPlainChest(ProgressGame& game) {
  game.Tap("StoreTab");
  // The panel is opened by name, so the added chest needs no tile in the store.
  FindInScene<StoreManager>()->ShowChestPannel("Plain");
  game.Tap("BuyChest");
}

TEST(Store, EveryChestCostsItsPriceAndGivesTheCardsItShows) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  EventLog<STORE_CHEST_PURCHASE> purchases;
  game.Tap("StoreTab");
  for (const ChestData& chest : Chests().items) {
    if (chest.price == ChestData::kNotForSale) continue;
    SCOPED_TRACE(chest.name);
    // Exactly the price, so the purchase also shows that having just enough is enough.
    game.SetCoins(chest.price);
    const Holdings before = game.Owned();
    const int cards = Count(*game.collection.inventory);
    // Leaving an offer must not leave its purchase behind on the button.
    game.Run("tap ScoutChest\ntap ChestOffer/Frame/Close\ntap RoyalChest\nback");

    // A tile is named after its chest without the spaces, so "Scout Chest" is found as ScoutChest.
    const Ref<SceneObject> tile = FindObject(Text::Replace(chest.name, " ", ""));
    EXPECT_TRUE(tile->Find("Price/Text")->GetComponent<Label>()->text.ends_with(Text::Number(chest.price)));
    EXPECT_TRUE(tile->Find("Holds")->GetComponent<Label>()->text.starts_with(Text::Number(chest.rewards[0].amount)));
    game.Tap(tile);
    game.Tap("BuyChest");
    Holdings shown = game.TapThroughChests();
    // The cards can't show what was paid, so the price is put in as a loss before comparing.
    shown["Coins"] = -chest.price;
    EXPECT_EQ(game.GainedSince(before), shown);
    EXPECT_EQ(Count(*game.collection.inventory), cards + chest.rewards[0].amount);
    EXPECT_EQ(purchases.events.back().Purchase_Cost, chest.price);
  }
  EXPECT_EQ(purchases.events.size(), 3u);
}

TEST(Store, TooFewCoinsBuyNothing) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  EventLog<STORE_CHEST_PURCHASE> purchases;
  const int price = Chests().GetChestByName("Scout Chest")->price;
  // One coin short. The attempt is still reported, with the full price and marked as failed.
  game.SetCoins(price - 1);
  const Holdings before = game.Owned();
  game.Run("tap StoreTab\ntap ScoutChest\ntap BuyChest\nexpect \"Not enough coins!\"\ntap Okay");

  EXPECT_EQ(game.GainedSince(before), Holdings());
  EXPECT_FALSE(Assets::Get<PopupSystem>("popups").IsPopupOpened());
  ASSERT_EQ(purchases.events.size(), 1u);
  EXPECT_FALSE(purchases.events[0].Is_Purchase_Successful);
  EXPECT_EQ(purchases.events[0].Purchase_Cost, price);
}

TEST(Store, APlainChestShowsItsLinesAndSkipsThoseWithNothingToShow) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  using enum ChestRewardType;
  const ChestData chest = AddPlainChest({{Coins, 100, {}}, {LegendaryUnit, 1, {}}, {RareUnit, 1, {}}, {Gems, 5, {}}});
  // Moving every legendary dragon to another rarity leaves the legendary line with nothing to
  // draw. It must be skipped, so four lines give three cards.
  for (UnitItemData* dragon : game.collection.items) {
    if (dragon->category == UnitCategory::Legendary) dragon->category = UnitCategory::Epic;
  }
  const Holdings before = game.Owned();
  EventLog<STORE_CHEST_PURCHASE> purchases;

  BuyPlainChest(game);
  const Ref<ChestManager> manager = FindInScene<ChestManager>();
  EXPECT_EQ(manager->GetUnitsRewards(chest).at(RareUnit)->category, UnitCategory::Rare);
  const Holdings shown = game.TapThroughChests();
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown, game.GainedSince(before));
  EXPECT_EQ(FindInScene<AllReward>()->spawnedReward.size(), 2u);
  EXPECT_EQ(purchases.events.at(0).Reward_Coin_Value, 100);
  EXPECT_EQ(purchases.events.at(0).rewardList.size(), 3u);
}

// Only the coins take the yellow card; gems keep the card as the line before left it.
TEST(Store, APlainChestPaintsOnlyItsCoinsYellow) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  using enum ChestRewardType;
  // The order matters: the dragon sets the rare colour, the gems right after it keep it, and the
  // coins come last so that their change can be seen.
  AddPlainChest({{RareUnit, 1, {}}, {Gems, 5, {}}, {Coins, 100, {}}});

  BuyPlainChest(game);
  const Ref<ChestManager> manager = FindInScene<ChestManager>();
  std::vector<Color> backgrounds;
  // Keeps the rhythm of TapThroughChests, but is written out here because the colour has to be
  // read before the tap takes the card away.
  for (game.Wait(0.5f); manager->object->IsActive(); game.Wait(0.1f)) {
    ASSERT_TRUE(game.WaitUntil([&] { return manager->cardObj->IsActive(); }));
    game.Wait(1.3f);
    backgrounds.push_back(manager->cardData.cardBackground->color);
    game.Tap("ChestCard");
  }
  ASSERT_EQ(backgrounds.size(), 3u);
  const Color rare = manager->unitRewards.at(RareUnit)->backgroundColor;
  EXPECT_EQ(backgrounds[0], rare);
  EXPECT_EQ(backgrounds[1], rare) << "the gems";
  EXPECT_NE(backgrounds[2], rare) << "the coins";
}

TEST(Store, RaritiesFollowTheirWeights) {
  // A fixed seed gives the same draws in each run. Of 10,000, weights of 40 and 20 in 100 should
  // bring about 4000 and 2000; 200 either way is at least four standard deviations. A weight of 0
  // must never be drawn.
  Random::Seed(1);
  std::array<int, 5> drawn{};
  for (int i = 0; i < 10000; ++i)
    ++drawn.at(ChestManager::PickRandomRarity({.WeightedUnitChance = {40, 40, 0, 20, 0}}));
  EXPECT_NEAR(drawn[0], 4000, 200);
  EXPECT_NEAR(drawn[1], 4000, 200);
  EXPECT_NEAR(drawn[3], 2000, 200);
  EXPECT_EQ(drawn[2] + drawn[4], 0);
}

TEST(Store, TheShopChestCanGiveEveryDragon) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  ChestData chest = *Chests().GetChestByName("Shop Chest");
  // Changed in a copy, so the shared chest keeps its amount. 2000 draws make it very unlikely that
  // a dragon is missed by chance.
  chest.rewards[0].amount = 2000;
  const Ref<ChestManager> manager = FindInScene<ChestManager>(true);
  manager->Roll(chest);
  for (UnitItemData* dragon : game.collection.items)
    EXPECT_TRUE(Contains(manager->rewardedUnits, dragon)) << dragon->name;
  // A collection this size would only slow the save.
  game.collection.inventory->clear();
}

TEST(Store, FreeCoinsWaitTheirHoursAcrossMidnightAndRestarts) {
  const SaveFolder save("graduate");
  const auto at = [](int day, int hour, int minute) { return DateTime::From({2040, 1, day, hour, minute, 0}); };
  const auto openStore = [](ProgressGame& game) {
    // Set again in each run, before the store opens, so that the hours are known to the test.
    FindInScene<StoreManager>()->timeToWait = 4;
    game.Tap("StoreTab");
  };
  InSeparateRun([&] {
    ProgressGame game(save, {}, at(1, 23, 0));
    game.SetCoins(0);
    openStore(game);
    game.Run("tap ClaimFreeCoins\ntap CollectReward\nwait 2\nexpect \"4h : 0m\"");
    EXPECT_EQ(game.Coins(), 200);
    // An hour and a half after 23:00 it is past midnight, and 2 hours 30 minutes of the 4 hours
    // remain. Pressing the button now must not offer anything.
    game.Run("clock +5400\nexpect \"2h : 30m\"\ntap ClaimFreeCoins\nwait 2");
    EXPECT_FALSE(Sight::Shows("Collect"));
  });
  InSeparateRun([&] {
    // Less than a minute is left at 02:59:20, and the time is rounded up to 1 minute. Sixty
    // seconds later the reward is due, but it is left uncollected, so the coins stay at 200.
    ProgressGame game(save, {}, at(2, 2, 59) + TimeSpan::FromSeconds(20));
    openStore(game);
    game.Run("expect \"0h : 1m\"\nclock +60\nwait 0.1\ntap ClaimFreeCoins\nexpect \"Collect\"");
    EXPECT_EQ(game.Coins(), 200);
  });
  // The last run ended with the reward still on screen. A day later, at the same hour, there is another.
  ProgressGame game(save, {}, at(3, 3, 0));
  // The reward left on screen was credited when the run ended: 200 + 200.
  EXPECT_EQ(game.Coins(), 400);
  openStore(game);
  game.Run("tap ClaimFreeCoins\ntap CollectReward\nwait 2");
  EXPECT_EQ(game.Coins(), 600);
}

TEST(Store, BoostersAreBoughtOnConfirming) {
  const SaveFolder save("graduate");
  ProgressGame game(save);
  BoosterItemData* first = game.boosters.items[0];
  BoosterItemData* second = game.boosters.items[1];
  // Exactly enough for the one order that is confirmed, so that nothing is left for another
  // booster.
  game.SetCoins(ToInt(2 * first->price + second->price));
  const Holdings before = game.Owned();
  const Ref<BuyBoosterPopup> popup = FindInScene<BuyBoosterPopup>(true);
  int bought = 0;

  // A line with a quantity of 0 is left out of the question. Cancelling must neither buy nor call
  // back.
  popup->Show({{first, 0}, {second, 1}}, [&] { ++bought; });
  game.Expect("Buy 1 " + second->name + " booster?");
  game.Tap("CancelBoosters");
  popup->Show({{first, 2}, {second, 1}}, [&] { ++bought; });
  game.Expect(fmt::format("Buy 2 {}, 1 {} boosters?", first->name, second->name));
  game.Tap("ConfirmBoosters");
  // The coins are all spent by now, so this must add nothing to the two already bought.
  popup->BuySingle(first);

  EXPECT_EQ(bought, 1);
  EXPECT_EQ(game.GainedSince(before), (Holdings{{"Coins", -before.at("Coins")}, {first->name, 2}, {second->name, 1}}));
}
}  // namespace

TEST(Store, APurchaseReportKeepsNoCoinEntryEvenOfTwoInARow) {
  const auto entry = [](const char* type, int value) {
    return RewardDataAnalytics("Chest", type, type, value, nullptr);
  };
  const STORE_CHEST_PURCHASE report(true, 0, {entry("Coins", 1), entry("Coins", 2), entry("Card", 3)}, "Plain");
  // The value is that of the last coin entry, 2, and not the sum of 3. Two coin entries stand side
  // by side because removing one while stepping through the list could skip its neighbour.
  EXPECT_EQ(report.Reward_Coin_Value, 2);
  ASSERT_EQ(Count(report.rewardList), 1);
  EXPECT_EQ(report.rewardList[0].Type, "Card");
}
