/*
 * Runs coroutines and delayed calls on a small component and checks in which frame each goes on,
 * and what stopping, deactivation, destruction or a fault does to it. Worker's routines add to its
 * step count after their waits, so the count tells how far they got. The last two tests cover
 * Callback, whose listeners may change while it is being called.
 */
#include "engine/probe.h"

namespace {
class Worker : public Component {
 public:
  int steps = 0;
  RoutineHandle handle;

  void Bump() { ++steps; }
  Routine CountFrames() {
    while (true) {
      ++steps;
      co_await NextFrame();
    }
  }
  // The wait is taken by value, so it lives in the coroutine's own frame while the routine is
  // suspended.
  Routine After(Wait wait) {
    co_await wait;
    ++steps;
  }
  Routine AfterRoutine(Routine inner) {
    co_await inner;
    ++steps;
  }
  // The first wait gives the caller time to store the handle. Stop does not cut the running body
  // short, so one step is added; the next wait is never returned from.
  Routine StopSelf() {
    co_await NextFrame();
    handle.Stop();
    ++steps;
    co_await After(NextFrame());
    ++steps;
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("oops");
  }
};

Ref<Worker> NewWorker() { return SceneObject::Create("Worker")->AddComponent<Worker>(); }
}  // namespace

TEST(Routine, EachWaitLastsItsFrames) {
  TestGame game;
  Time::SetScale(0.5f);
  const auto framesFor = [&](Wait wait) {
    const Ref<Worker> worker = NewWorker();
    worker->StartRoutine(worker->After(std::move(wait)));
    int frames = 0;
    // The count is checked before the first frame, so a wait that is already over gives 0.
    for (; worker->steps == 0; ++frames) game.Step();
    return frames;
  };
  EXPECT_EQ(framesFor(NextFrame()), 1);
  EXPECT_EQ(framesFor(Seconds(0)), 1);
  // At half speed a second of game time takes 120 frames, a real one 60.
  EXPECT_EQ(framesFor(Seconds(1)), 120);
  EXPECT_EQ(framesFor(RealSeconds(1)), 60);
  EXPECT_EQ(framesFor(Until([] { return true; })), 0);
  EXPECT_EQ(framesFor(Until([end = Time::Frame() + 3] { return Time::Frame() == end; })), 3);
}

TEST(Routine, OneBegunInAnUpdateSeesThisFramesEndButNotItsRoutinePhase) {
  TestGame game;
  const Ref<Worker> atEnd = NewWorker();
  const Ref<Worker> nextFrame = NewWorker();
  game.Spawn("{name: A, Probe: }");
  Probe::reactions["A.start"] = [&] {
    atEnd->StartRoutine(atEnd->After(EndOfFrame()));
    nextFrame->StartRoutine(nextFrame->After(Seconds(0)));
  };
  game.Step();
  EXPECT_EQ(atEnd->steps, 1);
  EXPECT_EQ(nextFrame->steps, 0);
}

TEST(Routine, OneThatStopsItselfRunsToItsNextWait) {
  TestGame game;
  const Ref<Worker> worker = NewWorker();
  worker->handle = worker->StartRoutine(worker->StopSelf());
  game.Step(5);
  EXPECT_EQ(worker->steps, 1);
  EXPECT_FALSE(worker->handle.IsRunning());
}

TEST(Routine, DeactivationEndsRoutinesButNotDelayedCalls) {
  TestGame game;
  const Ref<Worker> worker = NewWorker();
  worker->StartRoutine(worker->CountFrames());
  worker->CallAfter(0.1f, &Worker::Bump);
  worker->CallAfter(0.1f, &Worker::Bump);
  worker->object->SetActive(false);
  EXPECT_FALSE(worker->StartRoutine(worker->CountFrames()).IsRunning());
  game.Wait(0.2f);
  worker->object->SetActive(true);
  game.Step(3);
  // StartRoutine ran the first routine to its wait, for one step, and the two delayed calls added
  // one each. The routine refused while inactive added none, and reactivating did not revive the
  // ended one.
  EXPECT_EQ(worker->steps, 3);

  worker->CallRepeating(0, 0.1f, &Worker::Bump);
  EXPECT_TRUE(worker->IsCallPending(&Worker::Bump));
  worker->CancelCalls(&Worker::Bump);
  game.Wait(0.2f);
  EXPECT_EQ(worker->steps, 3);
}

TEST(Routine, OneThatOutlivesItsOwnerEndsAndReleasesWhoAwaitsIt) {
  TestGame game;
  const Ref<Worker> host = NewWorker();
  host->object->KeepAcrossScenes();
  const Ref<Worker> mortal = NewWorker();
  // The counting adds to mortal's steps, so the single step found on host can only come from
  // AfterRoutine going on.
  const RoutineHandle direct = host->StartRoutine(mortal->CountFrames());
  host->StartRoutine(host->AfterRoutine(mortal->CountFrames()));
  game.OpenScene("MoreProbes");
  EXPECT_FALSE(direct.IsRunning());
  EXPECT_EQ(host->steps, 1);
}

TEST(Routine, AFaultEndsTheRoutinesThatAwaitItAndIsReportedOnce) {
  TestGame game;
  const Ref<Worker> worker = NewWorker();
  worker->StartRoutine(worker->AfterRoutine(worker->Fail()));
  EXPECT_THROW(game.Step(), PlayFailure);
  EXPECT_EQ(Faults::Count(), 1);
  Faults::Forget();
  game.Step(2);
  // Unlike the end of an owner, a fault does not release the awaiting routine: it ends before its
  // step.
  EXPECT_EQ(worker->steps, 0);
}

TEST(Callback, ChangesDuringACallCountFromTheNext) {
  Callback<int> notice;
  std::string heard;
  // Declared ahead of the first listener, which captures it by reference and reads it only when
  // called.
  ListenerId second{};
  const ListenerId first = notice.Add([&](int depth) {
    heard += "a";
    notice.Remove(first);
    notice.Remove(second);
    notice.Add([&] { heard += "c"; });
    if (depth == 0) notice(1);
  });
  second = notice.Add([&] { heard += "b"; });
  notice(0);
  notice(0);
  // The outer call hears a, the nested one only c, then the outer still reaches b, removed too
  // late for it. The second call hears c.
  EXPECT_EQ(heard, "acbc");
}

TEST(Callback, ListenersGoByIdentityOrWithTheirOwner) {
  TestGame game;
  const Ref<Worker> worker = NewWorker();
  Callback<> notice;
  notice.Add(worker, &Worker::Bump);
  notice.Add(worker, &Worker::Bump);
  // Takes out one of the two equal listeners, so the call below adds a single step.
  notice.Remove(worker.Get(), &Worker::Bump);
  notice();
  DestroyNow(worker->object);
  notice();
  EXPECT_EQ(worker->steps, 1);
  EXPECT_FALSE(notice);
}
