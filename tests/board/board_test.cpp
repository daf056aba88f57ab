/*
 * Checks the board's grid, its priority queue, the match record and the boosters apart from any
 * campaign battle. The grid tests share a fixture that spawns the match grid and fills it from a
 * factory which numbers its items as it deals them, so an item's id tells when it was dealt and
 * where it first lay. The other tests build what they need themselves and count announcements
 * through listeners, since how often something is announced matters here as much as the value.
 */
#include <deque>

#include "board/boosters/booster_base.h"
#include "board/boosters/booster_events.h"
#include "board/boosters/booster_inventory.h"
#include "board/grid/gameplay_grid.h"
#include "board/grid/grid_events.h"
#include "board/grid/ingredient_data.h"
#include "board/grid/prio_queue.h"
#include "board/runtime_match_data.h"
#include "core/profile/profile.h"
#include "support/testing.h"

namespace {
// Deals items numbered from 1.
struct CountingFactory : IIngredientFactory {
  IngredientData* GenerateIngredient(Ref<GridCell>) override {
    // The count is taken after the new item is in, so a grid of 16 cells starts with ids 1 to 16.
    IngredientData& item = items.emplace_back();
    item.id = Count(items);
    return &item;
  }
  void Init() override {}

  // A deque keeps its elements in place when it grows at the end, so the pointers already handed
  // out stay valid. A vector could move the items.
  std::deque<IngredientData> items;
};

struct Grid : testing::Test {
  Ref<GameplayGrid> Build(GridPattern::Type pattern) {
    const Ref<GameplayGrid> grid = game.Spawn("use: match/grid")->GetComponentInChildren<GameplayGrid>();
    grid->Init(4, &factory, pattern);
    return grid;
  }

  // Declared before the game and therefore destroyed after it, so the items outlive the grids that
  // point to them.
  CountingFactory factory;
  TestGame game;
};
}  // namespace

TEST_F(Grid, PatternsDealOutTheCells) {
  using enum GridPattern::Type;
  // One letter stands for each cell in index order, P for a cell of the player. The last case
  // passes a value that is no named pattern and expects the checkered deal.
  const std::pair<GridPattern::Type, std::string> cases[] = {{Rows, "PPPP....PPPP...."},
                                                             {Columns, "P.P.P.P.P.P.P.P."},
                                                             {Checkered, "P.P..P.PP.P..P.P"},
                                                             {Zone, "PPP.PPP....P...P"},
                                                             {GridPattern::Type(9), "P.P..P.PP.P..P.P"}};
  for (const auto& [pattern, expected] : cases) {
    std::string owners;
    for (const Ref<GridCell>& cell : Build(pattern)->cells) owners += cell->IsPlayerCell() ? 'P' : '.';
    EXPECT_EQ(owners, expected);
  }
}

TEST_F(Grid, ATapReachesTheCellWhichIsBusyForHalfItsTurn) {
  const Ref<GameplayGrid> grid = Build(GridPattern::Type::Checkered);
  const Ref<GridCell> cell = grid->cells(0, 3);
  EXPECT_LT(Distance(cell->Position(), {1.2f, 1.2f}), 0.001f);
  EventManager::AddListener<ClickedCell_Event>([&](const ClickedCell_Event& tap) { grid->SelectCell(tap.cell); });

  // With a turn of one second the cell should be free after half a second: it is still busy at
  // 0.25 and no longer at 0.55.
  cell->rotationTween->duration = 1;
  game.TapAt(Camera::ScreenPosition(*cell->object));
  // The first fill used up 1 to 16, so 17 shows that the tap dealt exactly one new item, and that
  // it did so at once, before the turn had run.
  EXPECT_EQ(cell->Ingredient()->id, 17);
  game.Wait(0.25f);
  EXPECT_TRUE(cell->IsBusy());
  game.Wait(0.3f);
  EXPECT_FALSE(cell->IsBusy());
}

TEST_F(Grid, ACellAnnouncesOnlyRealChangesOfOwner) {
  const Ref<GridCell> cell = Build(GridPattern::Type::Checkered)->cells[0];
  std::vector<bool> ownersSeen;
  cell->OnOwnerChanged.Add([&] { ownersSeen.push_back(cell->IsPlayerCell()); });

  cell->SetHavePremiumIngredient(true);
  EXPECT_EQ(cell->background->sprite, cell->playerSprite.premiumBackground);
  // The cell already belongs to the player, so this must stay unannounced, yet it still puts the
  // normal background back in place of the premium one.
  cell->SetIsPlayerCell(true);
  EXPECT_EQ(cell->background->sprite, cell->playerSprite.normalBackground);
  cell->SetIsPlayerCell(false);
  // One entry for three calls: only the change to false was announced. The entry is true because
  // listeners run while the cell still reports its old owner.
  EXPECT_EQ(ownersSeen, std::vector{true});
}

TEST_F(Grid, AShuffleKeepsItsItemsInsideTheZoneWithTheirPremiumFlags) {
  const Ref<GameplayGrid> grid = Build(GridPattern::Type::Rows);
  // The cell at index 1 holds item 2, so the premium flag has to turn up wherever item 2 lies
  // after the shuffle.
  grid->SwitchToPremium(0, 1);
  grid->ShuffleGridZone(0, 2, 0, 4, false, false);

  std::vector<int> ids;
  for (const Ref<GridCell>& cell : grid->cells) {
    ids.push_back(cell->Ingredient()->id);
    EXPECT_EQ(cell->HavePremiumIngredient(), ids.back() == 2);
    EXPECT_FALSE(cell->IsBusy());
  }
  EXPECT_FALSE(std::ranges::is_sorted(ids));
  // Sorting just the first eight and then comparing all 16 proves two things: the zone still holds
  // items 1 to 8, and 9 to 16 never left their cells.
  std::sort(ids.begin(), ids.begin() + 8);
  EXPECT_EQ(ids, (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

TEST(PriorityQueue, GivesTheLowestPriorityFirstAndEqualsInOrder) {
  PrioQueue<char> queue;
  queue.Enqueue('c', 5);
  queue.Enqueue('a', 1);
  queue.Enqueue('b', 1);
  // Peek must leave the item in place, because the loop below still expects to draw it first.
  EXPECT_EQ(queue.Peek(), 'a');
  std::string order;
  while (!queue.IsEmpty()) order += queue.Dequeue();
  EXPECT_EQ(order, "abc");
  EXPECT_THROW(queue.Dequeue(), std::logic_error);
}

TEST(MatchRecord, TellsOfEveryScoreButOnlyOfChangedStates) {
  RuntimeMatchData record;
  int scores = 0;
  int states = 0;
  record.OnPlayerScoreChanged.Add([&] { ++scores; });
  record.OnGameStateChanged.Add([&] { ++states; });
  // The second round repeats the same values. The score is announced again, the state is not.
  for (int i = 0; i < 2; ++i) {
    record.SetPlayerScore(4);
    record.SetState(MatchmakingState::LoadingMatch);
  }
  EXPECT_EQ(scores, 2);
  EXPECT_EQ(states, 1);

  record.MaxNumberOfPlayersPerMatch = 3;
  // One of the three seats is the player's own, which leaves two opponents. The name is written
  // through one call and read through another, so the record must hand out the same opponents each
  // time.
  record.Opponents().at(1)->name = "Rival";
  ASSERT_EQ(Count(record.Opponents()), 2);
  EXPECT_EQ(record.Opponents()[1]->name, "Rival");
}

TEST(BoosterCatalogue, AdoptsSavedRecordsAndAddsTheMissingOnes) {
  TestGame game;
  BoosterInventory& boosters = Assets::Get<BoosterInventory>("booster_inventory");
  const auto records = std::make_shared<BoosterInventory::Records>();
  // A record that fits no booster stays where it is, and the second is matched by name. The
  // missing ones are appended in catalogue order, so the first booster gets index 2 and the total
  // is one more than the catalogue.
  records->push_back(std::make_shared<BoosterSaveData>("Retired", 9, true));
  records->push_back(std::make_shared<BoosterSaveData>(boosters.items[1]->name, 7, true));
  boosters.SetPlayerData(records);

  EXPECT_EQ(records->size(), boosters.items.size() + 1);
  EXPECT_EQ(boosters.items[1]->SavedData, records->at(1));
  EXPECT_EQ(boosters.items[0]->SavedData, records->at(2));
  EXPECT_EQ(boosters.items[0]->SavedData->quantity, 1);
  EXPECT_EQ(boosters.items[2]->SavedData->quantity, 0);
  EXPECT_FALSE(boosters.items[2]->SavedData->Unlocked);
  EXPECT_EQ(boosters.PlayerSelectedBooster(), boosters.items[0]);
}

TEST(BoosterCharge, StopsOnceFullAndFiresOnlyThen) {
  TestGame game;
  BoosterItemData item;
  item.maxChargeAmount = 5;
  item.chargeAmountPerServe = 2;
  const Ref<BoosterBase> booster = SceneObject::Create("Booster")->AddComponent<BoosterBase>();
  booster->Init(nullptr, nullptr, &item, false);
  int fills = 0;
  int activations = 0;
  EventManager::AddListener<BoosterFull_Event>([&] { ++fills; });
  booster->OnBoosterActivated.Add([&] { ++activations; });

  booster->Charge();
  booster->ActivateBooster();
  EXPECT_EQ(activations, 0);
  // With the charge above this makes five calls: 2, 4, then 6, which passes the limit of 5 and is
  // not cut back to it. The last two calls must add nothing and announce nothing.
  for (int i = 0; i < 4; ++i) booster->Charge();
  EXPECT_EQ(booster->CurrentCharge(), 6);
  EXPECT_EQ(fills, 1);
  booster->ActivateBooster();
  // A second activation straight after the first must not fire again.
  booster->ActivateBooster();
  EXPECT_EQ(activations, 1);
}
