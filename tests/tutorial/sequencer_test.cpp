/*
 * Tests the tutorial sequencer, its pointer steps, the renumbering of steps and the overlay that
 * shows messages and the hand. The Sequencer fixture holds a tutorial with the step list 0 to 3
 * and a record of progress. A test adds steps, calls Play with a record, lets the game run, then
 * completes, removes or skips steps and reads the current index and the record. The two can
 * differ: the index follows play, while the record moves on when a step is completed.
 */
#include "playtest/sight.h"
#include "support/testing.h"
#include "tutorial/pointer_steps.h"
#include "tutorial/tutorial_overlay.h"
#include "tutorial/tutorial_system.h"

namespace {
// A step that starts but does not end by itself, so the tests decide when it completes.
struct ProbeStep : TutorialStep {
  void Skip() override { ++skips; }
  bool CanStart() override { return true; }
  void StartStep() override { isPlaying = true; }

  int skips = 0;
};

class Sequencer : public testing::Test {
 protected:
  Ref<ProbeStep> AddStep(int id) {
    const Ref<SceneObject> object = SceneObject::Create("Step");
    // The object stays inactive until the ID is set, so the step does not join the tutorial under
    // the wrong one.
    object->SetActive(false);
    const Ref<ProbeStep> step = object->AddComponent<ProbeStep>();
    step->ID = id;
    object->SetActive(true);
    return step;
  }

  TestGame game;
  Ref<TutorialSystem> tutorial =
      game.Spawn("{name: Tutorial, TutorialSystem: {stepIds: [0, 1, 2, 3]}}")->GetComponent<TutorialSystem>();
  std::shared_ptr<TutorialData> record = std::make_shared<TutorialData>();
};

TEST_F(Sequencer, RecordsProgressWaitsForTheNextSceneAndEndsOnce) {
  int endings = 0;
  EventManager::AddListener<TutorialCompleteEvent>([&] { ++endings; });
  const Ref<ProbeStep> first = AddStep(0);
  tutorial->Play(record, 0);
  game.Step();
  first->SetIsCompleted(true);
  game.Step(3);
  EXPECT_EQ(record->lastStep, 1);
  // The record already names step 1, but the index stays at 0 because no step with that ID exists
  // yet.
  EXPECT_EQ(tutorial->currentStepIndex, 0);

  // Step 1 is lost with its scene before it completes.
  const Ref<ProbeStep> second = AddStep(1);
  game.Step(2);
  EXPECT_TRUE(second->isPlaying);
  DestroyNow(second->object);
  const std::array rest{AddStep(2), AddStep(3)};
  game.Step(2);
  EXPECT_EQ(tutorial->currentStepIndex, 2);
  // The lost step was never completed, so the record does not pass it even though play has moved
  // to 2.
  EXPECT_EQ(record->lastStep, 1);

  for (const Ref<ProbeStep>& step : rest) {
    step->SetIsCompleted(true);
    game.Step(3);
  }
  // The list ends at ID 3, so a finished record stands one past the last.
  EXPECT_EQ(record->lastStep, 4);
  EXPECT_TRUE(record->completed);
  EXPECT_EQ(endings, 1);
}

TEST_F(Sequencer, SkipsWhatLiesBehindAndRefusesStrayAndDuplicateSteps) {
  LogCapture log;
  const Ref<ProbeStep> early = AddStep(0);
  record->lastStep = 2;
  tutorial->Play(record, 0);
  // In order: a step behind the record, the expected one, a second claim on ID 2, and an ID
  // outside the list.
  const std::array late{AddStep(1), AddStep(2), AddStep(2), AddStep(9)};
  game.Step(2);
  EXPECT_EQ(early->skips + late[0]->skips, 2);
  EXPECT_EQ(late[1]->skips, 0);
  EXPECT_TRUE(late[1]->isPlaying);
  EXPECT_FALSE(late[2]->isPlaying || late[3]->isPlaying);
  EXPECT_TRUE(log.Has("[Tutorial] Duplicate tutorial ID detected 2"));
  // The refused one goes, and the step that holds its ID stays known.
  late[2]->object->SetActive(false);

  // None of these is a step ahead inside the list: 1 lies behind, 2 is current and 4 is past the
  // end.
  for (const int ignored : {1, 2, 4}) EventManager::Raise(SkipToTutorialStepIndex_Event(ignored));
  EXPECT_EQ(tutorial->currentStepIndex, 2);
  EventManager::Raise(SkipToTutorialStepIndex_Event(3));
  EXPECT_TRUE(late[1]->isCompleted && !late[1]->isPlaying);
  EXPECT_EQ(record->lastStep, 3);
}

TEST_F(Sequencer, NoStoredStepLiesOutsideTheListAndACompletedRecordStartsNothing) {
  const std::array ends{AddStep(0), AddStep(3)};
  tutorial->Play(std::make_shared<TutorialData>(TutorialData{.completed = true}), 0);
  game.Step(2);
  EXPECT_FALSE(ends[0]->isPlaying);

  // Stored values are pulled to the nearest end: -5 starts step 0 and 99 starts step 3.
  for (const auto& [stored, step] : {std::pair(-5, ends[0]), std::pair(99, ends[1])}) {
    record->lastStep = stored;
    tutorial->Play(record, 0);
    game.Step(2);
    EXPECT_TRUE(step->isPlaying) << stored;
  }
}

TEST_F(Sequencer, PointerStepsFollowTheirButtonsWithoutAnnouncingIt) {
  int announced = 0;
  EventManager::AddListener<TutorialStepCompleteEvent>([&] { ++announced; });
  const Ref<SceneObject> screen = game.Spawn(R"(
use: ui/canvas
children:
  - {name: Hand, active: false}
  - {name: Shelf, active: false, children: [{name: Booster, use: ui/button, at: [0, 300]}]}
  - {name: Play, use: ui/button}
  - name: Steps
    Zv::TowerDefence::TutorialStep_PointerOnBooster: {ID: 2, handPointer: Hand, bronzeBoostersParent: Shelf}
    Zv::TowerDefence::TutorialStep_PointerOnPlay: {ID: 3, handPointer: Hand, clickedButton: Play}
)");
  const Ref<SceneObject> hand = screen->Find("Hand");
  tutorial->Play(record, 2);
  game.Wait(1);
  screen->Find("Shelf")->SetActive(true);
  game.Wait(0.3f);
  // The hand is still hidden 0.3 seconds after the shelf opens, and in place by 0.6.
  EXPECT_FALSE(hand->IsActive());
  game.Wait(0.3f);
  EXPECT_EQ(hand->Position(), screen->Find("Shelf/Booster")->Position() - Vec2(0, 74));
  game.Run("tap Booster\ntap Play");
  EXPECT_EQ(tutorial->currentStepIndex, 2);
  // Without a pause between the taps the index stayed at 2; with 0.1 seconds after each, both
  // steps complete.
  game.Run("tap Booster\nwait 0.1\ntap Play\nwait 0.1");
  EXPECT_TRUE(record->completed);
  EXPECT_FALSE(hand->IsActive());
  EXPECT_EQ(announced, 0);
}

TEST_F(Sequencer, ChageIDsNumbersTheActiveStepsFromOne) {
  const Ref<SceneObject> root = game.Spawn(R"(
name: Steps
ChageIDs:
children:
  - {name: A, TutorialStep: {ID: 7}}
  - {name: Hidden, active: false, TutorialStep: {ID: 8}}
  - {name: B, TutorialStep: {ID: 9}}
)");
  game.Step();
  std::vector<int> ids;
  // The argument true includes inactive children, so Hidden is listed with its 8 untouched, while
  // A and B become 1 and 2.
  for (const Ref<TutorialStep>& step : root->GetComponentsInChildren<TutorialStep>(true)) ids.push_back(step->ID);
  EXPECT_EQ(ids, (std::vector{1, 8, 2}));
}

TEST(TutorialOverlay, BoxesAndHandTakeTapsOnlyWhenTheyWantThem) {
  TestGame game;
  int under = 0;
  int answers = 0;
  const Ref<SceneObject> button = game.Spawn("{use: ui/canvas, children: [{use: ui/button}]}")->Child(0);
  button->GetComponent<Button>()->onClick.Add([&] { ++under; });
  const Ref<SceneObject> first = game.Spawn("use: tutorial/overlay");
  const Ref<SceneObject> second = game.Spawn("use: tutorial/overlay");
  game.Step();
  EXPECT_TRUE(first && !second);

  TutorialCommonCanvas& overlay = *TutorialCommonCanvas::Instance;
  // Returns how many of two taps reached the button underneath and how many the overlay answered,
  // and zeroes both counts for the next case.
  const auto tapTwice = [&] {
    game.Step();
    for (int i = 0; i < 2; ++i) game.TapAt(button->Position());
    return std::pair(std::exchange(under, 0), std::exchange(answers, 0));
  };
  overlay.messageCanvas->object->SetActive(true);
  overlay.messageCanvas->SetPopUp("Hello", 0, true, [&] { ++answers; }, true, false);
  // The box takes both taps but answers just one.
  EXPECT_EQ(tapTwice(), std::pair(0, 1));
  overlay.messageCanvas->SetPopUp("Hello", 0, true, nullptr, false, false);
  EXPECT_EQ(tapTwice(), std::pair(2, 0));

  overlay.pointerCanvas->object->SetActive(true);
  overlay.pointerCanvas->SetPointerPosition(button, [&] { ++answers; }, false);
  EXPECT_EQ(tapTwice(), std::pair(0, 2));
  overlay.pointerCanvas->SetPointerPosition(button, nullptr, false, 5, 6);
  EXPECT_EQ(tapTwice(), std::pair(2, 0));
  EXPECT_EQ(overlay.pointerCanvas->HandRectTransform()->Position(), button->Position() + Vec2(5, 6));

  const Ref<SceneObject> inWorld = game.Spawn("{name: Target, at: [1, 2]}");
  // For a target in the world the offset of 50 is not applied.
  overlay.pointerCanvas->SetPointerPosition(inWorld, nullptr, true, 50, 50);
  EXPECT_LT(Distance(overlay.pointerCanvas->HandRectTransform()->Position(), Camera::ScreenPosition(*inWorld)), 0.01f);

  overlay.darkPanel->SetActive(true);
  // DisableAll leaves the dark panel on; Clear is what hides the whole overlay.
  overlay.DisableAll();
  EXPECT_TRUE(overlay.darkPanel->IsActive());
  overlay.Clear();
  EXPECT_FALSE(Sight::IsVisible(first));
}
}  // namespace
