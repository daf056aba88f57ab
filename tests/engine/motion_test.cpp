/*
 * Plays tweens and animator states in a game stepped by hand, and checks values, callbacks and
 * lifetimes at chosen moments. Each test makes its own TestGame and moves time with Wait or Step,
 * so values are read between those calls. Callbacks write into locals of the test, which later
 * checks compare. Easing is linear wherever a value is checked midway, so the expected number
 * follows from the time played.
 */
#include "engine/probe.h"

TEST(Tween, StepsAtBothEndsCompletesOnlyForwardAndNeverInsideTheCall) {
  TestGame game;
  const Ref<SceneObject> object = SceneObject::Create("Moved");
  std::string heard;
  const Tween tween = Tweens::Move(object, {10, 0}, 1).SetEase(Ease::Linear).Keep();
  tween.OnStepComplete([&] { heard += "step "; }).OnComplete([&] { heard += "complete "; });

  game.Wait(0.5f);
  EXPECT_NEAR(object->Position().x, 5, 1e-3);
  tween.PlayBackwards();
  // From 5, a quarter of a second backwards at 10 a second leaves 2.5.
  game.Wait(0.25f);
  EXPECT_NEAR(object->Position().x, 2.5, 1e-3);
  // The start is reached halfway through this wait. Arriving there counts as a step but not as a
  // completion.
  game.Wait(0.5f);
  EXPECT_EQ(heard, "step ");

  // Turning round at the start reports nothing inside the call; the second step and the one
  // completion come when the end is reached.
  tween.PlayForward();
  EXPECT_EQ(heard, "step ");
  game.Wait(1);
  EXPECT_EQ(heard, "step step complete ");
  EXPECT_EQ(object->Position().x, 10);
}

TEST(Tween, LoopsKeepsRealTimeAndDiesWithItsTarget) {
  TestGame game;
  const Ref<SceneObject> object = game.Spawn(R"(
    name: Pulse
    TweenAnimation: {to: 3, duration: 1, ease: Linear, loops: -1, loopType: Yoyo, realTime: true, id: Pulse})");
  Time::SetScale(0);
  const Tween tween = Tweens::WithId("Pulse").at(0);
  tween.Restart();
  // One second goes up from 1 to 3 and the other 0.75 comes back by 1.5, which leaves 1.5,
  // although the time scale is zero.
  game.Wait(1.75f);
  EXPECT_NEAR(object->scale.x, 1.5, 1e-3);
  DestroyNow(object);
  EXPECT_FALSE(tween.IsAlive());
}

// Tweens play in the order they were made. One that another's callback sets playing plays in the
// same frame if its turn is still to come, and one made in a frame first moves in the next.
TEST(Tween, OneSetPlayingMidFrameMovesThatFrameOnlyIfItsTurnIsStillToCome) {
  TestGame game;
  const Ref<SceneObject> object = SceneObject::Create("Counted");
  // Stays -1 until the recorder of that index is called, since these tweens give no negative
  // value.
  std::vector<float> moved(3, -1);
  const auto recorder = [&](int which) { return [&moved, which](float value) { moved[which] = value; }; };
  const Tween before = Tweens::Number(object, 0, 60, 1, recorder(0)).SetEase(Ease::Linear).Keep();
  Tween made;
  // One and a half frames long, so it ends in the second frame, between the turns of the two
  // paused tweens.
  const Tween trigger = Tweens::Number(object, 0, 1, Pilot::kFrame * 1.5f, [](float) {});
  const Tween after = Tweens::Number(object, 0, 60, 1, recorder(1)).SetEase(Ease::Linear).Keep();
  before.Pause();
  after.Pause();
  trigger.OnComplete([&] {
    before.Play();
    after.Play();
    made = Tweens::Number(object, 0, 60, 1, recorder(2)).SetEase(Ease::Linear);
  });

  // The trigger ends in the second frame, when the other two have long been paused.
  game.Step(2);
  // At 60 a second a frame adds 1. Only the tween made after the trigger still had its turn ahead.
  EXPECT_EQ(moved, (std::vector<float>{-1, 1, -1}));
  game.Step();
  EXPECT_NEAR(moved[0], 1, 1e-3);
  EXPECT_NEAR(moved[1], 2, 1e-3);
  EXPECT_NEAR(moved[2], 1, 1e-3);
}

// Thousands that wait to be played again, amid thousands that come and go, are neither played
// nor lost.
TEST(Tween, OnesThatWaitOutliveTheCrowdsThatComeAndGo) {
  TestGame game;
  const Ref<SceneObject> object = SceneObject::Create("Crowded");
  float waited = 0;
  const Tween waiting = Tweens::Number(object, 0, 1, 1, [&](float value) { waited = value; }).Keep();
  waiting.Pause();
  std::vector<Tween> paused;
  for (int round = 0; round < 20; ++round) {
    // Each lasts a single frame, so the two steps below end all 500 before the next round.
    for (int i = 0; i < 500; ++i) Tweens::Number(SceneObject::Create("Brief"), 0, 1, Pilot::kFrame, [](float) {});
    paused.push_back(Tweens::Number(object, 0, 1, 1, [](float) {}).Keep());
    paused.back().Pause();
    game.Step(2);
  }
  EXPECT_TRUE(std::ranges::all_of(paused, [](const Tween& tween) { return tween.IsAlive() && !tween.IsPlaying(); }));
  EXPECT_EQ(waited, 0);
  waiting.Play();
  game.Wait(1.1f);
  EXPECT_EQ(waited, 1);
  EXPECT_FALSE(waiting.IsPlaying());
}

TEST(Animator, TriggersFlagsSpeedAndEventsDriveItsStates) {
  TestGame game;
  const Ref<SceneObject> object = game.Spawn(R"(
    name: Figure
    scale: 2
    Probe:
    Animator:
      initial: Idle
      states:
        Idle: {loop: true}
        Sleep: {tracks: [{property: MoveY, keys: {0: -1}}]}
        Attack:
          next: Idle
          tracks: [{property: Scale, ease: Linear, keys: {0: 1, 1: 3}}]
          events: [{time: 0.6, call: '.:Add(1)'}]
      transitions: [{from: Idle, flag: tired, to: Sleep}])");
  const Ref<Animator> animator = object->GetComponent<Animator>();
  animator->speed = 2;
  animator->SetTrigger("Attack");
  // The flag's transition leaves only from Idle, so it waits until Attack has ended.
  animator->SetBool("tired", true);
  game.Wait(0.25f);
  // At speed 2 the state is 0.5 in, where the track gives 2, multiplied by the object's own scale
  // of 2. The event at 0.6 is still ahead.
  EXPECT_NEAR(object->scale.x, 4, 1e-3);
  EXPECT_EQ(Named("Figure")->number, 0);

  game.Wait(0.5f);
  EXPECT_EQ(Named("Figure")->number, 1);
  EXPECT_EQ(animator->CurrentState(), "Sleep");
  // Sleep has no Scale track, so the object's own scale is back.
  EXPECT_EQ(object->scale.x, 2);
  EXPECT_EQ(object->Position().y, -1);
  EXPECT_THROW(animator->SetTrigger("Dance"), std::logic_error);
}
