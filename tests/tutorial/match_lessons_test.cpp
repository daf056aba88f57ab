/*
 * Plays the tutorial's lessons inside battles: the first battle, the duel of the training camp,
 * and spare steps that the tests chain themselves. A scripted pupil answers the guide until a step
 * or message is reached; the test then does something unusual, such as tapping late, losing,
 * skipping or leaving the scene. The outcome is read from the board, from the saved record and
 * from completion events. The record's lastStep says where the tutorial would resume, so it can go
 * back although the steps announced their completion.
 */
#include "battle/match/match_events.h"
#include "battle/sides/resources_manager.h"
#include "battle/sides/tower_merge.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_pod.h"
#include "board/boosters/booster_base.h"
#include "board/boosters/booster_inventory.h"
#include "board/grid/grid_cell.h"
#include "campaign/campaign_game.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "core/analytics/menu_analytics_events.h"
#include "core/events/core_events.h"
#include "tutorial/tutorial_game.h"
#include "tutorial/tutorial_step.h"

namespace {
// Sorted, so comparisons don't depend on which pod a dragon stands in. Duplicates stay, so a pair
// shows as two equal names.
std::vector<std::string> DragonsOnBoard() {
  std::vector<std::string> names;
  for (const Ref<Tower>& tower : TutorialGame::Side().Towers()) names.push_back(tower->unitData->name);
  std::ranges::sort(names);
  return names;
}

using Names = std::vector<std::string>;

// The steps that announce their completion, in order.
struct Completions : Tracked {
  Completions() {
    EventManager::AddListener<TutorialStepCompleteEvent>(
        this, [this](const TutorialStepCompleteEvent& event) { ids.push_back(event.StepCompletedID); });
  }

  std::vector<int> ids;
};

TEST(FirstBattle, TeachesSummoningMergingAndUpgradingAndPaysTwoDragons) {
  TutorialGame game;
  Completions done;
  game.PlayTo(3);
  EXPECT_EQ(DragonsOnBoard(), (Names{"Cinder", "Cinder", "Zapp", "Zapp"}));
  game.PlayTo(7);
  // The two pairs have been merged, leaving one dragon for each.
  EXPECT_EQ(DragonsOnBoard(), (Names{"Dusk", "Sporeling"}));
  game.PlayTo(10);
  EXPECT_EQ(DragonsOnBoard(), (Names{"Cinder", "Dusk", "Sporeling", "Zapp"}));
  EXPECT_EQ(game.Side().towerLevels.at(&Assets::Get<Unit>("dragons/dusk/unit")), 1);
  EXPECT_EQ(game.Side().enemySpawner->EnemyCount(), 0);

  // The record names the step to resume at, so 12 means that steps 0 to 11 are done, the ids
  // expected below.
  game.pupil.PlayUntil([&] { return game.Saved().lastStep == 12; });
  EXPECT_EQ(CampaignManager::Instance->rewardedDragons.size(), 2u);
  EXPECT_EQ(done.ids, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(FirstBattle, OpensOnceWhenTheTapComesLateInTheCountdown) {
  TutorialGame game;
  Completions done;
  game.PlayToText("Summoning Dragons");
  game.Wait(2.55f);
  // Several taps in a row, as from an impatient player. The countdown may end and a tap may land
  // at nearly the same time, yet step 0 must be announced once.
  for (int i = 0; i < 4; ++i) game.TapAt({540, 900});
  game.Wait(2);
  EXPECT_EQ(std::ranges::count(done.ids, 0), 1);
}

TEST(FirstBattle, ALossRewindsTheSavedRecordAndPaysNoDragon) {
  TutorialGame game;
  game.PlayToText("Good Luck!!");
  game.pupil.Act();
  // Created only now, so the earlier steps are not in its list and 11 stands alone.
  Completions done;
  game.Side().TakeDamage(3);
  game.Wait(5);
  // Compares addresses: the tutorial must work on the saved record itself, or the rewind would be
  // lost.
  EXPECT_EQ(game.Tutorial().data.get(), &game.Saved());
  EXPECT_EQ(game.Saved().lastStep, 0);
  EXPECT_TRUE(CampaignManager::Instance->rewardedDragons.empty());
  // Step 11 is announced even after the loss, while the record is back at 0.
  EXPECT_EQ(done.ids, std::vector{11});
}

// A veteran in the training camp, in an arena that is not the lesson's and with no booster chosen.
class Duel : public testing::Test {
 protected:
  Duel() {
    game.pupil.fights = false;
    game.Expect("Training");
    BoosterInventory& boosters = Assets::Get<BoosterInventory>("booster_inventory");
    boosters.SetPlayerSelectedBooster(boosters.items.back());
    game.Run("tap TrainingCampButton\ntap \"Train\"\nexpect \"Step 4\"");
  }

  static Ref<Tower> Snatched() {
    for (const Ref<Tower>& tower : TutorialGame::Side().Towers()) {
      if (tower->isOpponentUnit) return tower;
    }
    return nullptr;
  }

  // Declared before the game, which opens its path, and so destroyed after it.
  SaveFolder save{"veteran"};
  TutorialGame game{{.data = save.path}};
};

TEST_F(Duel, FillsTheBoosterAndKeepsItsCellsForTheLesson) {
  game.PlayToText("Defeated zombies");
  // Empties the booster, so that the lesson has to charge it before asking for its use.
  game.Side().booster->SetCurrentCharge(0);
  game.PlayToText("Use your booster");
  game.Tap("Booster/BoosterButton");
  // A copy, since the taps and the wait that follow could change the side's own list. After ten
  // seconds the same cells must still be converted.
  const std::vector<Ref<GridCell>> taken = game.Side().changedCells;
  ASSERT_FALSE(taken.empty());
  for (const Ref<GridCell>& cell : taken) game.TapAt(Camera::ScreenPosition(*cell->object));
  game.Expect("converted cells");
  game.Wait(10);
  EXPECT_EQ(game.Side().changedCells, taken);
  game.PlayToText("stealing enemy dragons");
  EXPECT_TRUE(Snatched());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Duel, OnlyTheSnatchedDragonLeavingEndsTheBinLesson) {
  game.PlayToText("Try dumping");
  // Gives the pod of the first dragon that wasn't snatched. There must be one, as the search
  // result is used unchecked.
  const auto own = [] {
    const std::vector<Ref<Tower>> towers = TutorialGame::Side().Towers();
    return (*std::ranges::find(towers, false, [](const auto& tower) { return tower->isOpponentUnit; }))->currentPod;
  };
  const auto drag = [this](Ref<SceneObject> from, Ref<SceneObject> to) {
    game.DragBetween(Camera::ScreenPosition(*from), Camera::ScreenPosition(*to));
  };
  const size_t before = game.Side().Towers().size();
  drag(own()->object, game.Side().removeUnitObject);
  game.Wait(1);
  EXPECT_EQ(game.Side().Towers().size(), before - 1);
  // The bin took the player's own dragon, yet the lesson stays at step 44 because the snatched one
  // is still there.
  EXPECT_EQ(game.CurrentStep(), 44);

  const Ref<TowerPod> twin = own();
  // Frees a pod of the player's and puts a copy of the snatched dragon in it. Dragging the
  // snatched dragon onto its copy merges the two, so it leaves the board without the bin, and that
  // must end the lesson as well.
  twin->RemoveTower();
  game.Side().AddTower(IndexOf(game.Match().unitsInventory->items, Snatched()->unitData), {}, true, false,
                       IndexOf(game.Side().towerPods, twin));
  game.Wait(1);
  drag(Snatched()->currentPod->object, twin->object);
  EXPECT_EQ(twin->tower->mergeLevel, 1);
  game.Expect("will yield mana");
}

TEST_F(Duel, TheBinSparesTheLastFourDragons) {
  game.PlayToText("Use the knowledge");
  game.pupil.Act();
  MatchPlayer player(game);
  game.Side().resourcesManager->AddResources(1000);
  while (game.Side().Towers().size() < 5) ASSERT_TRUE(player.Summon());
  // Five dragons are one more than the bin must spare, so one may go. After that four are left and
  // removal is closed again.
  EXPECT_TRUE(game.Match().CanRemoveUnits);
  game.Wait(1);
  ASSERT_TRUE(player.Dump());
  EXPECT_EQ(game.Side().Towers().size(), 4u);
  EXPECT_FALSE(game.Match().CanRemoveUnits);
}

TEST_F(Duel, SkippingWhileTimeStandsStillLeavesAPlayableGame) {
  int skippedAt = -1;
  EventManager::AddListener<FTUE_SKIP>([&](const FTUE_SKIP& skip) { skippedAt = skip.stepID; });
  game.PlayToText("converted cells");
  // Makes sure that the skip really happens with the clock stopped, the case in question.
  ASSERT_EQ(Time::Scale(), 0);
  game.Tap("SkipTutorial");
  EXPECT_EQ(skippedAt, 42);
  game.Graduate();
  EXPECT_FALSE(TutorialCommonCanvas::Instance->tutorialEnabled);
  game.Run("tap PlaySlot/Play");
  game.pupil.PlayUntil(MatchPlayer::InMatch);
  game.Wait(5);
  // The next battle has to run as an ordinary one, with nothing of the tutorial in it.
  EXPECT_FALSE(game.Match().InTutorial);
}

TEST_F(Duel, LeavingTheSceneTakesTheLessonOffTheScreen) {
  game.PlayToText("converted cells");
  game.OpenScene("Main-UI");
  // A few frames for the old scene's objects to go before the screen is searched.
  game.Step(2);
  EXPECT_FALSE(Sight::Shows("converted cells") || FindObject("TutorialHand"));
  EXPECT_EQ(Time::Scale(), 1);
}

// The steps that the tutorial's list leaves out, chained in a battle of their own.
class SpareLessons : public testing::Test {
 protected:
  // Enters a battle without spawning and with resources to spend, and replaces the tutorial's list
  // by ids counted up from kFirstId: a chain of three steps gets 100, 101 and 102. The steps in
  // the template must carry these ids.
  void Start(const std::string& lessons) {
    game.Enter(1);
    game.match->StopSpawning = true;
    game.match->player->resourcesManager->AddResources(1000);
    tutorial = FindInScene<TutorialSystem>();
    tutorial->stepIds.clear();
    const auto chain = Template<>::Named("test/lessons/" + lessons);
    for (int i = 0; i < Count(chain->GetComponentsInChildren<TutorialStep>(true)); ++i) {
      tutorial->stepIds.push_back(kFirstId + i);
    }
    // Comes before Instantiate, so the tutorial already plays the new list when the steps appear
    // in the scene.
    tutorial->Play(record, 0);
    Instantiate(chain);
  }

  // Counts places in the chain from 0, not step ids: PlayTo(2) returns when the first two steps
  // are done.
  void PlayTo(int index) {
    pupil.PlayUntil([&] { return record->lastStep >= index; });
  }

  void Answer(const std::string& text) {
    game.Expect(text);
    game.TapAt({540, 900});
  }

  static constexpr int kFirstId = 100;
  SaveFolder save{"graduate"};
  CampaignGame game{save};
  TutorialPlayer pupil{game};
  Ref<TutorialSystem> tutorial;
  std::shared_ptr<TutorialData> record = std::make_shared<TutorialData>();
};

TEST_F(SpareLessons, FreeSummonsAreCountedAndTheStageEndsWithTheBattle) {
  Start("free_summons");
  Answer("Lets go over the basics first");
  game.Expect("Summon a few more dragons");
  for (int i = 0; i < 3; ++i) {
    // Checked before each of the three taps, so neither one nor two summons may complete the step.
    EXPECT_EQ(record->lastStep, 1);
    game.Tap(game.match->playerCells.at(i)->object);
    game.Step();
  }
  EXPECT_EQ(record->lastStep, 2);
  Answer("Step 1 Tutorial Complete");
  game.Wait(1);
  // The last message sets spawning free, but the record is completed only when the battle ends.
  EXPECT_FALSE(game.match->StopSpawning || record->completed);
  game.match->EndMatch(true);
  game.Step(3);
  EXPECT_TRUE(record->completed);
}

TEST_F(SpareLessons, TheMergingStageRunsThroughItsSideSteps) {
  Start("merging");
  game.Expect("Merging Dragons");
  game.match->player->resourcesManager->AddResources(1000);
  PlayTo(2);
  EXPECT_EQ(DragonsOnBoard(), (Names{"Cinder", "Cinder"}));
  // With no second pair, one merge is enough.
  PlayTo(4);
  EXPECT_EQ(DragonsOnBoard(), Names{"Sporeling"});
  PlayTo(7);
  // The lesson has brought the castle down to a single heart, and the enemy that comes next is
  // just as weak.
  EXPECT_EQ(game.match->player->castleHealth, 1);
  ASSERT_TRUE(game.WaitUntil([&] { return game.Path()->EnemyCount() > 0; }));
  EXPECT_LE(game.Path()->enemies[0]->health, 1);
  PlayTo(10);
  EXPECT_EQ(game.Path()->EnemyCount(), 0);
  Answer("Step 2 Tutorial Complete");
  // The forced merge result and the stopped spawning served the lesson only, and the rest of the
  // battle must be free of both.
  EXPECT_FALSE(game.match->player->towerMerge->forceResultTower || game.match->StopSpawning);
  EXPECT_TRUE(game.match->CanMergeUnits && TutorialCommonCanvas::Instance->tutorialEnabled);
  game.match->EndMatch(true);
  game.Step(3);
  EXPECT_TRUE(record->completed);
  EXPECT_FALSE(TutorialCommonCanvas::Instance->tutorialEnabled);
}

TEST_F(SpareLessons, TheUpgradeStageRaisesItsThreeCopiesAndReloadsOnce) {
  int reloads = 0;
  EventManager::AddListener<ReloadScene_Event>([&] { ++reloads; });
  Start("upgrading");
  game.Wait(6);
  game.match->player->resourcesManager->AddResources(1000);
  Answer("Mana Upgrade");
  // From here the pupil only answers the guide, so the dragons counted below are not summons of
  // its own.
  pupil.fights = false;
  PlayTo(3);
  const std::vector<Ref<Tower>> towers = game.match->player->Towers();
  EXPECT_EQ(towers.size(), 4u);
  // Counts the towers whose level is 1: the three copies are raised together, and the fourth
  // dragon is not.
  EXPECT_EQ(std::ranges::count(towers, 1, [](const Ref<Tower>& tower) { return tower->towerLevel; }), 3);
  PlayTo(5);
  game.Expect("Step 3 Tutorial Complete");
  game.Wait(4.7f);
  // Whether this tap or the message's own time ends the stage, the scene may be reloaded only
  // once.
  game.TapAt({540, 900});
  game.Wait(3);
  EXPECT_EQ(reloads, 1);
  EXPECT_FALSE(Sight::Shows("Step 3"));
}

TEST_F(SpareLessons, WithNoDragonGivenTheFirstOnTheBoardIsUpgraded) {
  Start("upgrade_alone");
  // The 3 is the dragon's index among the inventory's units and the last 0 is its pod. It is the
  // only dragon the test adds, and the step must find it without being told.
  game.match->player->AddTower(3, {}, false, false, 0);
  const Ref<Tower> dragon = game.match->player->Towers().at(0);
  PlayTo(1);
  EXPECT_EQ(dragon->towerLevel, 1);
}
}  // namespace
