/*
 * Tests the collection's data without screens: growth formulas, loading and repairing a save, bot
 * decks, sorting, player levels and the shipped tables. The fixture keeps shared pointers to the
 * very records it hands to the collection, so a test can damage them, call Load again and see the
 * repair in place. The two growth tests build their own small types and need no fixture.
 */
#include <set>

#include "abilities/active/active_ability.h"
#include "collection/cards_upgrade_config.h"
#include "collection/player_level_config.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "core/text/localisation.h"
#include "support/testing.h"

namespace {
using Ids = std::vector<std::string>;

// The collection asset, with a new player's records and no scene.
class CollectionModel : public testing::Test {
 protected:
  // The members are set up in the order they are declared, so the game exists before the asset is
  // fetched and the records are ready for Load.
  CollectionModel() { Load(); }

  // As the start-up does.
  void Load() {
    // Cards go in first because the decks refer to them by ID.
    collection.SetInventory(cards);
    collection.SetDecksData(decks, campaignDeck);
    collection.SetMaterials(materials);
  }
  // Asks the collection for each card's type instead of trusting the card's own name, which some
  // tests spoil.
  std::string Names(const CardList& list) const {
    Ids names;
    for (const auto& card : list) names.push_back(collection.TypeOf(*card)->name);
    return Text::Join(names, " ");
  }

  TestGame game;
  UnitsInventory& collection = Assets::Get<UnitsInventory>("units_inventory");
  std::shared_ptr<CardList> cards = std::make_shared<CardList>();
  std::shared_ptr<Deck_Data> decks = std::make_shared<Deck_Data>(0);
  std::shared_ptr<Ids> campaignDeck = std::make_shared<Ids>();
  std::shared_ptr<std::vector<int>> materials = std::make_shared<std::vector<int>>();
};

constexpr char kStarters[] = "Cinder Flurry Sporeling Dusk Zapp";
}  // namespace

TEST(DragonGrowth, GoesByBracketsOfTenAndStopsPastTheLast) {
  const UpgradeAttribute added{.statsIncrement = {2, 3}};
  // Steps up to level 9 add 2 and later ones add 3. Level 9 gives 5 + 9 * 2 = 23, level 12 gives
  // 23 + 3 * 3 = 32, and level 19 gives 23 + 10 * 3 = 53.
  for (const auto [level, value] : {std::pair{0, 5}, {9, 23}, {10, 26}, {12, 32}, {19, 53}}) {
    EXPECT_EQ(added.GetAttrValue(5, level), value) << level;
  }
  const UpgradeAttribute compounded{.statsIncrement = {0, 100}, .isPercent = true};
  EXPECT_EQ(compounded.GetAttrValue(5, 9), 5);
  // Levels 10 and 11 each add 100% of the value so far: 5, 10, 20.
  EXPECT_EQ(compounded.GetAttrValue(5, 11), 20);

  const LogCapture log;
  // Level 20 would need a third bracket. The base comes back without growth, and the log tells
  // why.
  EXPECT_EQ(added.GetAttrValue(5, 20), 5);
  EXPECT_TRUE(log.Has("levelRange > statsIncrement"));
}

TEST(DragonGrowth, PowerCountsCriticalHitsAndMultipliesByTheInterval) {
  UnitItemData type;
  for (const AttributeType kind : {AttributeType::DragonHealth, AttributeType::Defense, AttributeType::Damage}) {
    type.attributes.push_back({.attributeType = kind, .statsIncrement = {0.75f}});
  }
  UnitSaveData card("", 1, 0, true, 0, {.health = 100, .attack = 10, .fireRate = 1});
  // At level 1 the stats are 100.75, 0.75 and 10.75. Each is cut to a whole number before adding,
  // so the sum is 100 + 0 + 10.
  EXPECT_EQ(type.Power(card), 110);
  card.level = 2;
  card.baseStats = {.health = 100, .attack = 10, .fireRate = 2, .critChance = 50, .critMultiplier = 3};
  // Half the hits count three times, which doubles the damage on average: 1 + 0.5 * (3 - 1) = 2.
  // Damage of 11 is multiplied by that and by the interval of 2.
  EXPECT_EQ(type.Power(card), 101 + 1 + 2 * 11 * 2);
}

TEST_F(CollectionModel, ANewPlayerGetsTheStartersInEveryDeckAndLoadingAgainAddsNothing) {
  const LogCapture log;
  const Ids firstDeck = decks->decks.at(0).dragonNames;
  // The constructor has loaded once already, so this is the second time with the same records.
  Load();
  EXPECT_EQ(Names(*cards), kStarters);
  EXPECT_EQ(Names(collection.selectedCards), kStarters);
  ASSERT_EQ(Count(decks->decks), 5);
  for (const Deck& deck : decks->decks) EXPECT_EQ(deck.dragonNames, firstDeck);
  EXPECT_EQ(*campaignDeck, firstDeck);
  EXPECT_EQ(*materials, std::vector(15, 0));
  EXPECT_FALSE(log.Has("[UnitsInventory]"));
}

TEST_F(CollectionModel, TooFewDefaultCardsLeaveTheDecksEmpty) {
  const LogCapture log;
  // Four default types remain, one too few for a deck. The decks are emptied because only missing
  // ones are built anew.
  collection.items[0]->inDeckByDefault = false;
  decks->decks.clear();
  campaignDeck->clear();
  Load();
  EXPECT_TRUE(log.Has("Less than 5 card in deck, please check units_inventory"));
  EXPECT_TRUE(decks->decks.empty());
  EXPECT_TRUE(campaignDeck->empty());
}

TEST_F(CollectionModel, DecksLostFromASaveAreRebuiltAroundTheCardsItKept) {
  // Each case pairs the kept cards with what is owned after loading. Starters already kept are not
  // given again. The third case ends without Dusk, yet Zapp, Kiln and the three added starters are
  // five different types, enough for a deck.
  const std::pair<Ids, std::string> cases[] = {
      {{"Halo"}, "Halo Cinder Flurry Sporeling Dusk Zapp"},
      {{"Dusk"}, "Dusk Cinder Flurry Sporeling Zapp"},
      {{"Zapp", "Zapp", "Kiln"}, "Zapp Zapp Kiln Cinder Flurry Sporeling"},
  };
  for (const auto& [kept, owned] : cases) {
    SCOPED_TRACE(owned);
    cards->clear();
    for (const std::string& type : kept) collection.AddCard(collection.FindType(type));
    decks->decks.clear();
    campaignDeck->clear();
    const LogCapture log;
    Load();
    EXPECT_EQ(Names(*cards), owned);
    ASSERT_EQ(Count(decks->decks), 5);
    // The PvP deck in use must be the same whether read from the selection or looked up from the
    // stored IDs.
    EXPECT_EQ(Names(collection.selectedCards), Names(collection.GetCurrentCards(false)));
    EXPECT_EQ(Count(collection.selectedCards), kDeckSize);
    EXPECT_EQ(Count(collection.GetCurrentCards(true)), kDeckSize);
    EXPECT_FALSE(log.Has("Less than 5 card"));
  }
}

TEST_F(CollectionModel, ADamagedSaveIsRepairedWithoutLosingAKnownCard) {
  collection.AddCard(0);
  // The index points at no type, so only the name can identify this card. The Kiln below has a
  // valid index for the wrong type, and there the name must win.
  collection.AddCard(collection.FindType("Halo"))->itemDataIndex = 99;
  collection.AddCard(collection.FindType("Kiln"))->itemDataIndex = 0;
  const std::shared_ptr<Card> stranger = collection.AddCard(0);
  // Neither name nor index is known, so this is the one card that loading drops.
  stranger->name = stranger->SavedData->name = "Nobody";
  stranger->itemDataIndex = -1;
  // Takes Flurry away while the decks still refer to its ID.
  collection.RemoveCard(cards->at(1)->ID);
  decks->selectedDeckIndex = 7;
  decks->decks.resize(2);
  campaignDeck->resize(1);
  *materials = {4, 5};

  const LogCapture log;
  Load();
  EXPECT_EQ(Names(*cards), "Cinder Sporeling Dusk Zapp Cinder Halo Kiln");
  EXPECT_EQ(collection.DeckIndex(), 0);
  // Halo fills Flurry's place because it is the first owned card whose type the deck lacks. The
  // second Cinder is passed over.
  EXPECT_EQ(Names(collection.selectedCards), "Cinder Halo Sporeling Dusk Zapp");
  // Only the first entry was left, so the rest is filled in the order of ownership, again without
  // the second Cinder.
  EXPECT_EQ(Names(collection.GetCurrentCards(true)), "Cinder Sporeling Dusk Zapp Halo");
  EXPECT_EQ(Count(decks->decks), 5);
  EXPECT_EQ(Count(*materials), 15);
  // The list grew to full length and kept the amounts it had.
  EXPECT_EQ(materials->at(1), 5);
  EXPECT_TRUE(log.Has("[UnitsInventory]"));
}

// A rank's highest stored level is its limit less one, so no card shows past its cap.
TEST_F(CollectionModel, ADamagedCardProgressIsBroughtWithinItsRankAndLevelCap) {
  const CardsUpgradeConfig& tables = *collection.cardsUpgradeConfig;
  const int lastRank = Count(tables.cardRanks) - 1;
  const int top = tables.RankRow(0).levelLimit - 1;
  const int lastTop = tables.RankRow(lastRank).levelLimit - 1;
  struct Case {
    int rank, level;
    int wantRank, wantLevel;
  };
  // Rank is brought into range before level, so rank 99 with level 999 ends at the last rank and
  // at that rank's own top. The top level itself and level 0 must pass unchanged.
  const Case cases[] = {
      {0, 25, 0, top}, {0, top + 1, 0, top},         {0, top, 0, top},           {0, -3, 0, 0},
      {-1, 4, 0, 4},   {99, 999, lastRank, lastTop}, {lastRank, 0, lastRank, 0},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(testing::Message() << "rank " << given.rank << ", level " << given.level);
    cards->clear();
    UnitSaveData& progress = *collection.AddCard(collection.FindType("Halo"))->SavedData;
    progress.rank = given.rank;
    progress.level = given.level;
    Load();
    EXPECT_EQ(progress.rank, given.wantRank);
    EXPECT_EQ(progress.level, given.wantLevel);
    EXPECT_LT(progress.level, tables.RankRow(progress.rank).levelLimit);
  }
}

TEST_F(CollectionModel, ADeckThatOwnedCardsCannotFillGetsAStarterBack) {
  // Four cards are left for five places, so no owned card can step in and the missing starter is
  // given again.
  collection.RemoveCard(0);
  Load();
  EXPECT_EQ(Names(collection.selectedCards), kStarters);
  EXPECT_EQ(Count(*cards), 5);
}

TEST_F(CollectionModel, EveryBotRollChangesEveryPositionUnlessThereIsNoTypeToSpare) {
  // A copy, so the next roll cannot change what it is compared with.
  const std::vector<UnitItemData*> first = collection.OpponentSelectedUnits();
  collection.InitOpponentUnits();
  for (int i = 0; i < kDeckSize; ++i) {
    EXPECT_NE(collection.opponentSelectedUnits.at(i), first.at(i));
    EXPECT_EQ(collection.TypeOf(*collection.opponentSelectedCards.at(i)), collection.opponentSelectedUnits[i]);
    EXPECT_EQ(collection.opponentSelectedCards[i]->SavedData->level, 1);
  }

  // With five types for five places, each must be used once and a new roll has nothing to swap in.
  // The old picks are cleared first because they may contain types that were just cut off.
  collection.items.resize(5);
  collection.opponentSelectedUnits.clear();
  const std::vector<UnitItemData*> all = collection.OpponentSelectedUnits();
  EXPECT_TRUE(std::ranges::is_permutation(all, collection.items));
  collection.InitOpponentUnits();
  EXPECT_EQ(collection.opponentSelectedUnits, all);
}

TEST_F(CollectionModel, SortingKeepsACardGrantedWhileItWaits) {
  bool sorted = false;
  game.Spawn("{name: Host, Canvas: {}}")->GetComponent<Canvas>()->StartRoutine(collection.SortInventory([&] {
    sorted = true;
  }));
  // The sort has started but not finished. A result built from an earlier copy of the list would
  // lose this card.
  collection.AddCard(collection.FindType("Halo"));
  EXPECT_FALSE(sorted);
  game.Step(2);
  EXPECT_TRUE(sorted);
  EXPECT_EQ(Names(*cards), "Cinder Dusk Flurry Halo Sporeling Zapp");
}

TEST_F(CollectionModel, PlayerLevelsCarryOverPayAndStopAtTheLast) {
  PlayerLevelConfig& levels = Assets::Get<PlayerLevelConfig>("player_levels");
  const auto reward = [](const std::string& type, float amount) {
    return Reward{&Assets::Get<RewardType>("rewards/" + type), amount};
  };
  levels.xpRequired = {100, 200, 300};
  levels.levelRewards = {{},
                         {{reward("coins", 7), reward("unit_halo", 1), reward("random_mythic", 1)}},
                         {{reward("dust", 9), reward("random_epic", 1), reward("upgrade_materials", 3)}}};
  const Wallet& online = levels.profile->OnlineData();
  const auto standing = [&] {
    return std::pair(online.GetInt(OnlineDataFields::Level), online.GetInt(OnlineDataFields::XP));
  };

  levels.AddExp(99);
  EXPECT_EQ(standing(), std::pair(0, 99));
  EXPECT_FALSE(levels.levelUpScreenPending);
  // 99 + 201 = 300, which pays 100 and 200 at once, so both levels and their rewards come from a
  // single call.
  levels.AddExp(201);
  EXPECT_EQ(standing(), std::pair(2, 0));
  EXPECT_TRUE(levels.levelUpScreenPending);
  // Level 2 is the last, so experience piles up there even beyond the 300 listed for it.
  levels.AddExp(5000);
  EXPECT_EQ(standing(), std::pair(2, 5000));

  const Wallet& wallet = levels.profile->Currencies();
  EXPECT_EQ(wallet.Get(CurrenciesDataFields::Coins), 7);
  EXPECT_EQ(wallet.Get(CurrenciesDataFields::Dust), 9);
  EXPECT_EQ(wallet.Get(CurrenciesDataFields::Energy), levels.maxEnergy);
  // Five starters, Halo and the random Epic. The random_mythic reward adds no card.
  ASSERT_EQ(Count(*cards), 7);
  EXPECT_EQ(cards->at(5)->name, "Halo");
  EXPECT_EQ(collection.TypeOf(*cards->at(6))->category, UnitCategory::Epic);
  // The three materials are all of one kind.
  EXPECT_EQ(std::ranges::count(*materials, 3), 1);
}

// What the screens and the tutorial rely on, whatever the balance.
TEST_F(CollectionModel, TheRosterAndTablesFitTheScreens) {
  Localisation::Switch("English");
  const CardsUpgradeConfig& tables = *collection.cardsUpgradeConfig;
  const int limit = tables.RankRow(0).levelLimit;
  std::set<std::pair<UnitCategory, UnitElement>> kinds;
  for (const UnitItemData* type : collection.items) {
    SCOPED_TRACE(type->name);
    kinds.insert({type->category, type->element});
    const Unit& unit = *type->unitData;
    // A key that comes back unchanged has no translation.
    EXPECT_NE(Localisation::T(unit.unitName + "_Description"), unit.unitName + "_Description");
    EXPECT_EQ(unit.useActiveAbility, unit.activeAbility && type->activeIcon);
    EXPECT_EQ(unit.criticalDamageChance, type->stats.critChance);
    // Even with the largest merge and mana bonuses the attack interval must stay above zero.
    EXPECT_GT(type->stats.fireRate - unit.attackInterval.back() - unit.bonusInterval.back(), 0);
    // A row with too few brackets would return 10 unchanged at the highest level, so this also
    // proves the brackets reach that far.
    for (const UpgradeAttribute& row : type->attributes) EXPECT_GT(row.GetAttrValue(10, limit - 1), 10);

    const int rarity = static_cast<int>(type->category);
    // One list of materials for each rank-up the rarity allows.
    EXPECT_EQ(Count(tables.materialRequirements.at(rarity).materialDatas), tables.SettingsOf(type->category).maxRank);
    // Costs can be looked up by rarity or by rank, and both must agree for a card of rank 0.
    EXPECT_EQ(tables.RarityRow(type->category).xpRequired, tables.RankRow(0).xpRequired);
    EXPECT_EQ(tables.RarityRow(type->category).goldRequired, tables.RankRow(0).goldRequired);
  }
  EXPECT_EQ(Count(kinds), 25);
  EXPECT_EQ(Count(tables.RankRow(0).xpRequired), limit);

  const CardUpgradeData& common = tables.SettingsOf(UnitCategory::Common);
  // What two new Common trainers are worth together. It must lift an Uncommon dragon out of level
  // 0.
  const int twoCommons = 2 * (common.baseSacrificeXP + common.sacrificeXPGrowth);
  EXPECT_TRUE(tables.RarityRow(UnitCategory::Uncommon).HasXpToLeave(0, twoCommons));
}
