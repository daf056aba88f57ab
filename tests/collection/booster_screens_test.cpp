/*
 * Drives the booster tiles, the popup before a match and the tiered screen by taps, and reads the
 * outcome from labels, the booster inventory and the profile. The tests set coins and prices
 * themselves, so the sums can be followed by hand. The last item of the inventory stands for
 * having no booster, and it is what an unusable saved choice falls back to.
 */
#include "campaign/store/store_analytics_events.h"
#include "collection/boosters/booster_item.h"
#include "collection/boosters/ui_booster_selection_screen.h"
#include "collection/collection_game.h"

TEST(BoosterScreens, BuyingChoosesTheBoosterAndTheChoiceIsSaved) {
  const SaveFolder save("graduate");
  InSeparateRun([&] {
    CollectionGame game(save);
    EventLog<BOOSTER_BUY> bought;
    BoosterItemData* claw = game.boosters.items.at(2);
    claw->price = 70;
    // One coin short of the price of 70, the tap ends in a message closed with Okay. With 75 the
    // purchase is possible but backed out of. Neither may add to the quantity.
    game.SetCoins(69);
    game.Run("tap ChosenBooster\ntap BoosterTiles/Claw\ntap Okay");
    game.SetCoins(75);
    game.Run("tap BoosterTiles/Claw\nback");
    EXPECT_EQ(claw->SavedData->quantity, 0);

    // Accepting pays 70 of the 75 coins and makes Claw the choice. The 5 left are what the second
    // game reads back.
    game.Run("tap BoosterTiles/Claw\ntap Accept");
    EXPECT_EQ(TextAt("ChosenBooster/Lines/Name"), "Claw");
    EXPECT_TRUE(bought.events.at(0).fromStore);
    // Thunder takes the check mark away from Claw, so Claw has to be tapped again to be the choice
    // that gets saved.
    game.Tap("BoosterTiles/Thunder");
    EXPECT_FALSE(FindObject("BoosterTiles/Claw/Check"));
    game.Run("tap BoosterTiles/Claw\ntap BoosterInfoButton\nexpect \" Sec.\" 1");
  });
  CollectionGame game(save);
  game.Tap("BoosterShelfTab");
  EXPECT_EQ(game.Coins(), 5);
  EXPECT_EQ(game.boosters.PlayerSelectedBooster()->name, "Claw");
  EXPECT_EQ(TextAt("BoosterTiles/Claw/Owned/Value"), "1");
  EXPECT_TRUE(FindObject("BoosterTiles/Claw/Check"));
}

TEST(BoosterScreens, ASavedChoiceThatIsUnownedOrOutOfRangeMeansNoBooster) {
  const SaveFolder save("graduate");
  CollectionGame game(save);
  // Booster 1 exists but is not owned, while -1 and 99 lie outside the list.
  for (const int index : {1, -1, 99}) {
    // Each round starts from another choice, so the fallback cannot be a leftover of the round
    // before.
    game.boosters.SetPlayerSelectedBooster(game.boosters.items[0]);
    game.profile.OnlineData().Set(OnlineDataFields::SelectedBoosterIndex, index);
    game.OpenScene("Main-UI");
    game.Step(2);
    EXPECT_EQ(game.boosters.PlayerSelectedBooster(), game.boosters.items.back()) << index;
  }

  // A tile made straight from its template was given no booster, and clicking it must leave the
  // choice alone.
  const Ref<BoosterItem> blank = Instantiate(Template<BoosterItem>::Named("collection/booster_tile"));
  blank->OnClick();
  EXPECT_EQ(game.boosters.PlayerSelectedBooster(), game.boosters.items.back());
}

TEST(BoosterScreens, ThePopupBeforeAMatchSellsSeveralAtOnce) {
  const SaveFolder save("graduate");
  CollectionGame game(save);
  for (BoosterItemData* booster : game.boosters.items) {
    booster->SavedData->quantity = 0;
    booster->price = 10;
  }
  game.SetCoins(35);
  // Less on an order of zero must not go below it, and the first purchase is an empty order. Two
  // Magnets and two Claws then cost 40 of 35 coins and are refused. One Claw less makes 30, which
  // leaves 5.
  game.Run(R"(tap BattleTab
              tap PlaySlot/Play
              tap Tiles/Magnet/Order/Less
              tap BuyBoosters
              tap Tiles/Magnet/Order/More
              tap Tiles/Magnet/Order/More
              tap Tiles/Claw/Order/More
              tap Tiles/Claw/Order/More
              tap BuyBoosters
              expect "Not enough coins!" 1
              tap Tiles/Claw/Order/Less)");
  EXPECT_EQ(TextAt("BuyBoosters/Price"), "30<sprite=0>");
  game.Run("tap BuyBoosters\ntap ConfirmBoosters\ntap Tiles/Magnet/Icon");
  EXPECT_EQ(game.Coins(), 5);
  EXPECT_EQ(TextAt("Tiles/Magnet/Owned/Value"), "2");
  EXPECT_EQ(game.boosters.PlayerSelectedBooster()->name, "Magnet");
  EXPECT_EQ(TextAt("ChosenBooster/Lines/Name"), "Magnet");
}

TEST(BoosterScreens, TheTieredScreenMovesTheChoiceIntoItsSlot) {
  TestGame game;
  BoosterInventory& boosters = Assets::Get<BoosterInventory>("booster_inventory");
  // No save folder is used here, so the inventory gets empty records before Magnet's own is filled
  // in.
  boosters.SetPlayerData(std::make_shared<BoosterInventory::Records>());
  *boosters.items.at(1)->SavedData = BoosterSaveData("Magnet", 3, true);
  game.Run("scene BoosterTiers\ntap OpenTiers\nwait 0.4");
  // Bronze starts without tiles and holds Thunder once Magnet has taken over the choice.
  EXPECT_EQ(FindObject("Bronze/Tiles")->GetComponentsInChildren<UIBoosterItem>().size(), 0u);

  game.Tap("\"Claw\"");
  EXPECT_FALSE(FindObject("SelectBooster"));
  // Tapping a tier's title drops the highlighted tile, and the select button goes with it.
  game.Run("tap \"Magnet\"\ntap \"Silver\"");
  EXPECT_FALSE(FindObject("SelectBooster"));
  game.Run("tap \"Magnet\"\ntap SelectBooster");
  EXPECT_EQ(TextAt("Choice/Name"), "Magnet");
  EXPECT_EQ(boosters.PlayerSelectedBooster()->name, "Magnet");
  EXPECT_EQ(FindObject("Bronze/Tiles")->GetComponentInChildren<UIBoosterItem>()->boosterData->name, "Thunder");
}
