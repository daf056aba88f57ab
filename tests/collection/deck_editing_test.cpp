/*
 * Changes decks by picking a card and tapping a slot, and checks the slots, the list order and the
 * stored decks. The five PvP decks and the campaign deck are edited on the same screen, so several
 * tests switch tabs between the pick and the slot. The last test covers what the main scene shows
 * after a card or a player level was gained elsewhere.
 */
#include "collection/collection_analytics_events.h"
#include "collection/collection_game.h"
#include "collection/player_level_config.h"
#include "collection/ui/unit_slot.h"

TEST(DeckEditing, EachDeckKeepsItsOwnChangesThroughARestart) {
  const SaveFolder save("veteran");
  const std::vector<std::string> newcomers{"Halo", "Kiln", "Eddy", "Jinx", "Wisp"};
  InSeparateRun([&] {
    CollectionGame game(save);
    EventLog<UNIT_CARD_SWAP> swaps;
    // Deck 1 gets Halo in slot 0, deck 2 gets Kiln in slot 1, and so on. A change that leaked into
    // another deck would therefore show up in a slot of its own.
    for (int i = 0; i < 5; ++i) {
      game.Tap(fmt::format("Deck{}", i + 1));
      game.Highlight(game.CardOf(newcomers[i]));
      game.Run(fmt::format("tap UseButton\ntap DeckSlot{}", i));
    }
    // Deck 5 is still selected, and its last slot went from Zapp to Wisp.
    EXPECT_EQ(game.Slots(), "Cinder Flurry Sporeling Dusk Wisp");
    EXPECT_EQ(swaps.events.back().oldCard->name, "Zapp");
    EXPECT_EQ(swaps.events.back().newCard->name, "Wisp");

    // Goes through the detail popup instead of the list's use button. The battle tab must still
    // show Wisp, which is in the PvP deck and not in the campaign's.
    game.Tap("CampaignDeckTab");
    game.Open(game.CardOf("Prism"));
    game.Run("tap SelectCardButton\ntap DeckSlot1\ntap BattleTab\nexpect \"Wisp\" 1");
  });

  CollectionGame game(save);
  // No deck was tapped yet, so the number of the selected deck has come back from the save as
  // well.
  EXPECT_EQ(game.Slots(), "Cinder Flurry Sporeling Dusk Wisp");
  for (int i = 0; i < 5; ++i) {
    std::vector<std::string> deck{"Cinder", "Flurry", "Sporeling", "Dusk", "Zapp"};
    deck[i] = newcomers[i];
    game.Tap(fmt::format("Deck{}", i + 1));
    EXPECT_EQ(game.Slots(), Text::Join(deck, " "));
  }
  game.Tap("CampaignDeckTab");
  EXPECT_EQ(game.Slots(), "Cinder Prism Sporeling Dusk Zapp");
}

TEST(DeckEditing, ATypeNeverEntersTheEditedDeckTwice) {
  const SaveFolder save("graduate");
  CollectionGame game(save);
  const auto halo = game.Give("Halo");
  // Same type but a card of its own, with its own ID. The rule under test goes by type, while
  // decks store IDs.
  const auto otherHalo = game.Give("Halo");
  game.Tap("CampaignDeckTab");
  game.Highlight(halo);
  game.Run("tap UseButton\ntap DeckSlot0");

  game.Highlight(otherHalo);
  EXPECT_FALSE(FindObject("UseButton"));
  // The detail popup still offers the card, so the refusal has to come from the selection itself.
  game.Run("tap InfoButton\ntap SelectCardButton\nexpect \"Halo is already in deck!\" 1\nback");
  // Halo pushed Cinder out of slot 0, so Cinder may be used again.
  game.Highlight(game.CardOf("Cinder"));
  EXPECT_TRUE(FindObject("UseButton"));

  // Picked for a PvP deck, but put into the campaign's.
  game.Tap("PvpDeckTab");
  game.Highlight(otherHalo);
  game.Run("tap UseButton\ntap CampaignDeckTab\ntap DeckSlot1\nexpect \"Halo is already in deck!\" 1");
  EXPECT_EQ(game.Slots(), "Halo Flurry Sporeling Dusk Zapp");
  // The refused pick is still waiting. Slot 0 accepts it because the Halo there is the card being
  // replaced, so the deck still has only one.
  game.Tap("DeckSlot0");
  EXPECT_EQ(game.collection.campaignDeck->at(0), otherHalo->ID);
}

// The card writes its count with spaces, the narrower deck slot without.
TEST(DeckEditing, ADeckSlotCountsExperienceInItsOwnForm) {
  const SaveFolder save("graduate");
  CollectionGame game(save);
  const auto halo = game.Give("Halo", 0, 30);
  game.Tap("CampaignDeckTab");
  game.Highlight(halo);
  game.Run("tap UseButton\ntap DeckSlot0");
  const Ref<UIUnitItem> widget = *std::ranges::find(game.screen->unitsInstantiated, halo, &UIUnitItem::cardData);
  EXPECT_EQ(widget->unitCardObjects.unitCount->text, "30 / 100");
  EXPECT_EQ(game.screen->deckSlots.at(0)->unitCardObjects.unitCount->text, "30/100");
}

TEST(DeckEditing, SortsThreeWaysAndTapsLeaveTheOrderAlone) {
  const SaveFolder save("graduate");
  CollectionGame game(save);
  game.Give("Zenith", 1);
  game.Give("Kiln", 2)->SavedData->rank = 1;
  const auto halo = game.Give("Halo", 3);
  // The five starters share level 0 and follow by name.
  const std::string byLevel = "Halo Kiln Zenith Cinder Dusk Flurry Sporeling Zapp";
  EXPECT_EQ(game.List(), byLevel);
  game.Run("tap SortButton\nexpect \"Rank\" 1\nwait 0.1");
  // Kiln leads with rank 1. The others share rank 0, so level puts Halo before Zenith.
  EXPECT_EQ(game.List(), "Kiln Halo Zenith Cinder Dusk Flurry Sporeling Zapp");
  game.Run("tap SortButton\nwait 0.1");
  // The third order follows neither level nor rank, since Zenith has the lowest level of the
  // three. One more tap returns to the order by level.
  EXPECT_EQ(game.List(), "Zenith Kiln Halo Cinder Dusk Flurry Sporeling Zapp");
  game.Run("tap SortButton\nwait 0.1");

  // The button, the back key and leaving the tab must each drop the pending pick without sorting
  // the list anew.
  for (const char* cancel : {"tap CancelPick", "back", "tap BattleTab\ntap DragonsTab"}) {
    game.Highlight(halo);
    game.Tap("UseButton");
    game.Run(cancel);
    EXPECT_EQ(game.List(), byLevel) << cancel;
    EXPECT_EQ(game.collection.playerSelectedUnit, nullptr);
  }
}

TEST(DeckEditing, ARewardedCardAndANewPlayerLevelAreShown) {
  const SaveFolder save("graduate");
  CollectionGame game(save);
  // Added straight to the collection with no event raised, so coming back to the tab has to bring
  // the widget.
  game.collection.AddCard(game.collection.FindType("Wisp"));
  game.Run("tap BattleTab\ntap DragonsTab\nexpect \"Wisp\" 1");

  PlayerLevelConfig& levels = Assets::Get<PlayerLevelConfig>("player_levels");
  game.profile.OnlineData().Set(OnlineDataFields::Level, 2);
  levels.levelRewards.at(3).rewards = {{&Assets::Get<RewardType>("rewards/coins"), 777}};
  // Exactly what stored level 2 asks for, so the player reaches stored level 3, which is displayed
  // as 4 and pays the reward set at index 3.
  levels.AddExp(levels.xpRequired.at(2));
  game.OpenScene("Main-UI");
  game.Expect("777");
  EXPECT_EQ(TextAt("Hero/Level"), "4");
  EXPECT_TRUE(FindObject("EnergyBox"));
  // The single reward leaves the second box out.
  EXPECT_FALSE(FindObject("LevelUpMenu/Stage/Boxes/Box1"));
  game.Tap("LevelUpContinue");
  // Opening the scene again proves that the level-up is displayed once only.
  game.OpenScene("Main-UI");
  EXPECT_FALSE(FindObject("LevelUpMenu"));
}
