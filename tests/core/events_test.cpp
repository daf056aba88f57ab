/*
 * Pins down how the event bus matches, orders and drops listeners, and checks two rules of the
 * analytics payloads. Ear counts the pings it hears and can run a reaction in the middle of a
 * delivery, which lets a test change the subscriptions or throw while a raise is under way. The
 * bus is reached through static calls, so the listeners are shared by whatever raises events in
 * the process.
 */
#include "core/analytics/event_name.h"
#include "core/analytics/match_analytics_events.h"
#include "support/testing.h"

namespace {
struct Ping : GameEvent {};
struct LoudPing : Ping {};

struct Ear : Tracked {
  void Hear(const Ping&) {
    ++heard;
    if (reaction) reaction();
  }

  int heard = 0;
  Action reaction;
};
}  // namespace

TEST(EventBus, DeliversByExactClassOncePerSubscription) {
  Ear ear;
  // Removing a listener that was not added must do no harm.
  EventManager::RemoveListener(&ear, &Ear::Hear);
  EventManager::AddListener(&ear, &Ear::Hear);
  EventManager::AddListener(&ear, &Ear::Hear);
  EventManager::Raise(LoudPing());
  EXPECT_EQ(ear.heard, 0);
  // Two subscriptions bring the count to 2, and each removal takes away one: the next raise adds 1
  // to make 3, the last adds nothing. The cast shows that the object's real class selects the
  // listeners, not the type of the reference.
  for (const int expected : {2, 3, 3}) {
    EventManager::Raise(static_cast<const GameEvent&>(Ping()));
    EXPECT_EQ(ear.heard, expected);
    EventManager::RemoveListener(&ear, &Ear::Hear);
  }
}

TEST(EventBus, ChangesDuringARaiseCountFromTheNext) {
  Ear first, removed, added;
  first.reaction = [&] {
    EventManager::RemoveListener(&first, &Ear::Hear);
    EventManager::RemoveListener(&removed, &Ear::Hear);
    EventManager::AddListener(&added, &Ear::Hear);
  };
  EventManager::AddListener(&first, &Ear::Hear);
  EventManager::AddListener(&removed, &Ear::Hear);
  EventManager::Raise(Ping());
  // The listener removed during the raise still hears it, and the added one has to wait for the
  // second raise.
  EXPECT_EQ(std::tuple(first.heard, removed.heard, added.heard), std::tuple(1, 1, 0));
  EventManager::Raise(Ping());
  EXPECT_EQ(std::tuple(first.heard, removed.heard, added.heard), std::tuple(1, 1, 1));
}

TEST(EventBus, AThrowEndsTheRaiseAndKeepsTheListeners) {
  Ear thrower, later;
  thrower.reaction = [] { throw std::runtime_error("deaf"); };
  EventManager::AddListener(&thrower, &Ear::Hear);
  EventManager::AddListener(&later, &Ear::Hear);
  // The throw stops delivery before the later listener and also skips the clearing that a
  // completed RaiseOnce performs, which is why the next RaiseOnce still reaches it and the Raise
  // after that does not.
  EXPECT_THROW(EventManager::RaiseOnce(Ping()), std::runtime_error);
  EXPECT_EQ(later.heard, 0);

  thrower.reaction = nullptr;
  EventManager::RaiseOnce(Ping());
  EventManager::Raise(Ping());
  EXPECT_EQ(later.heard, 1);

  EventManager::AddListener(&later, &Ear::Hear);
  EventManager::ClearAll();
  EventManager::Raise(Ping());
  EXPECT_EQ(later.heard, 1);
}

TEST(AnalyticsPayloads, OnlyAnOpponentsDragonPaysMana) {
  EXPECT_EQ(PVP_UNIT_DESTROY("match", "Cinder", false, 5).manaReceived, 0);
  EXPECT_EQ(PVP_UNIT_DESTROY("match", "Cinder", true, 5).manaReceived, 5);
}

TEST(AnalyticsPayloads, TutorialStepsAreNamedFrom56) {
  // The numeric values are pinned: 56 is the first step and 56 + 51 = 107 is the second PVP
  // completion.
  EXPECT_EQ(EnumName(static_cast<EventName>(56)), "FTUE_CMP_1_START");
  EXPECT_EQ(EnumName(static_cast<EventName>(56 + 51)), "FTUE_PVP_2_COMPLETE");
}
