/*
 * Covers named timers, the offline stopwatch, stopping and resuming time, and duration texts.
 * Timers and stopwatch work directly on shared data that the tests also hold, so a test can
 * prepare a saved state or inspect the result without going through their methods.
 */
#include <climits>

#include "core/time/stopwatch.h"
#include "core/time/time_manager.h"
#include "core/time/time_utils.h"
#include "core/time/timers.h"
#include "support/testing.h"

TEST(NamedTimers, CatchUpThenTickInGameTimeAcrossScenes) {
  TestGame game;
  const auto saved = std::make_shared<std::vector<Timer>>(1, Timer("old", 300, 100, ""));
  // The 250 seconds spent away are added to the 100 already elapsed. That makes 350 of 300, and
  // the overrun stays visible as -50.
  Timers::Init(saved, 250);
  EXPECT_TRUE(Timers::IsFinished("old"));
  EXPECT_EQ(Timers::GetRemaining("old"), -50);

  Timers::Register("new", 60);
  game.OpenScene("Gallery");
  game.Wait(3.5f);
  EXPECT_EQ(saved->at(1).elapsed, 3);
  // At half speed 4 seconds of waiting count as 2. With the earlier 3.5 that is 5.5, of which 5
  // whole seconds leave 55 of 60.
  Time::SetScale(0.5f);
  game.Wait(4);
  EXPECT_EQ(Timers::GetRemaining("new"), 55);
}

TEST(NamedTimers, ShareIdsReportBadOnesAndNeverOverflow) {
  TestGame game;
  LogCapture log;
  const auto saved = std::make_shared<std::vector<Timer>>();
  Timers::Init(saved, 0);
  Timers::Register("twin", 10, "pair");
  Timers::Register("twin", 20, "pair");
  Timers::AdvanceTime(INT_MAX);
  Timers::AdvanceTime(INT_MAX);
  EXPECT_EQ(Timers::GetElapsed("twin"), INT_MAX);
  // Reset reaches both twins, but the two seconds go to the first alone: it has 10 + 5 - 2 = 13
  // left while the second stays at 0 elapsed.
  Timers::Reset("twin");
  Timers::AddSeconds("twin", 5);
  Timers::AdvanceSeconds("twin", 2);
  EXPECT_EQ(Timers::GetRemaining("twin"), 13);
  EXPECT_EQ(saved->at(1).elapsed, 0);

  Timers::DeleteCategory("pair");
  EXPECT_FALSE(Timers::Exists("twin"));
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(Timers::IsFinished("twin"));
  EXPECT_TRUE(log.Has("Bad clock id : twin"));
}

TEST(OfflineStopwatch, MeasuresFromTheLastStartWithinTheRangeOfAnInt) {
  TestGame game;
  const auto data = std::make_shared<StopwatchData>();
  Stopwatch stopwatch(data);
  EXPECT_EQ(stopwatch.GetTime(), 0);
  data->hasStarted = true;
  // The default date lies so far back that the span is capped at INT_MAX. A date in the future
  // gives 0 instead of a negative time.
  EXPECT_EQ(stopwatch.GetTime(), INT_MAX);
  data->lastSavedDateTime = DateTime::From({.year = 9000});
  EXPECT_EQ(stopwatch.GetTime(), 0);

  EventManager::Raise(Events::AppFocus(false));
  EXPECT_FALSE(stopwatch.IsInitialized());
  stopwatch.Start();
  Clock::Advance(TimeSpan::FromSeconds(90.9));
  EventManager::Raise(Events::AppFocus(true));
  EXPECT_TRUE(stopwatch.IsInitialized());
  EXPECT_EQ(stopwatch.GetTime(), 90);
}

TEST(TimeStops, LastUntilEveryRequesterHasResumed) {
  TestGame game;
  game.Spawn("{name: Time, TimeManager: {}}");
  std::vector<bool> toggles;
  EventManager::AddListener<ToggleTimer_Event>([&](const auto& event) { toggles.push_back(event.ShouldEnableTimer); });
  // A repeated stop from id 2 is announced again but needs no second resume. Resuming 1 announces
  // nothing, because 2 still holds time stopped.
  for (const int id : {1, 2, 2}) EventManager::Raise(RequestForTimeStop_Event(id));
  for (const int id : {1, 2}) EventManager::Raise(RequestForTimeResume_Event(id));
  EXPECT_EQ(toggles, (std::vector{false, false, false, true}));
}

TEST(DurationTexts, TakeEveryForm) {
  using namespace TimeUtils;
  // Units that are zero are skipped, so 3605 seconds read "1h 5s ". The largest-unit forms round
  // up: 61 seconds become 2m.
  const std::pair<std::string, std::string> cases[] = {
      {TimeToString(3725.25f, true, true, true, true), "1h 02m 05s 250ms "},
      {TimeToString(3725, false, true, true, false), "02m 05s "},
      {TimeToStringDHM(86400 + 300), "1d 05m "},
      {TimeToStringAuto(3725, 2), "1h 2m "},
      {TimeToStringAuto(3605, 2), "1h 5s "},
      {TimeToStringAuto(3725, 0), "1h "},
      {TimeToStringFromDays(90060, 2), "1d 1h "},
      {TimeToStringFromDays(20, 2), "1m "},
      {TimeToStringFloatSec(3725), "1h 2m "},
      {TimeToStringFloatSec(125.5f), "2m 5s"},
      {TimeToStringFloatSec(1.5f), "1.50s"},
      {TimeToStringFloatSec(2), "2s"},
      {TimeToStringFloatSec(0.25f), "250ms"},
      {TimeToStringFloatSec(0), "0"},
      {TimeToStringLargestHMSM(0.35f), "0.4s"},
      {TimeToStringLargestHMSM(0.95f), "1s"},
      {TimeToStringLargestHMS(0.4f), "1s"},
      {TimeToStringLargestHMS(0), "0s"},
      {TimeToStringLargestHMS(61), "2m"},
      {TimeToStringLargestHMS(3601), "2h"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}
