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
  game.Wait(0.25f);
  EXPECT_NEAR(object->Position().x, 2.5, 1e-3);
  game.Wait(0.5f);
  EXPECT_EQ(heard, "step ");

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
  game.Wait(1.75f);
  EXPECT_NEAR(object->scale.x, 1.5, 1e-3);
  DestroyNow(object);
  EXPECT_FALSE(tween.IsAlive());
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
  animator->SetBool("tired", true);
  game.Wait(0.25f);
  EXPECT_NEAR(object->scale.x, 4, 1e-3);
  EXPECT_EQ(Named("Figure")->number, 0);

  game.Wait(0.5f);
  EXPECT_EQ(Named("Figure")->number, 1);
  EXPECT_EQ(animator->CurrentState(), "Sleep");
  EXPECT_EQ(object->scale.x, 2);
  EXPECT_EQ(object->Position().y, -1);
  EXPECT_THROW(animator->SetTrigger("Dance"), std::logic_error);
}
