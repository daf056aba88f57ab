/*
 * Proves that global state changed by one test does not reach the next. A table lists kinds of
 * leftovers, each with a way to cause it and a way to tell that it is gone, and one test runs them
 * all through ProcessState::Save and the restore it returns. Another does the same for a loaded
 * language, and a final pair relies on what happens between tests.
 */
#include "engine/base/process_state.h"

#include "analytics/client/zarvo_analytics.h"
#include "core/events/event_manager.h"
#include "core/quality/quality_identifier.h"
#include "core/text/localisation.h"
#include "service/content/download_manager.h"
#include "support/testing.h"

namespace {
using QualityControl::QualityIdentifier;

struct Knock : GameEvent {};
// Lives outside the tests because the listeners that raise it may outlast the test that added
// them.
int knocks = 0;

// Counts the listeners by raising one event. The reset comes first, so earlier knocks do not
// matter.
int KnocksHeard() {
  knocks = 0;
  EventManager::Raise(Knock());
  return knocks;
}

// A real clock reads later than this, while a clock scripted to it does not, so a strict
// comparison tells them apart.
DateTime LongAgo() { return *DateTime::Parse("2001-02-03T04:05:06Z"); }

// Something a test may change that outlives it, and how to tell that it is as a new process has it.
struct Leftover {
  const char* what;
  std::function<void()> change;
  std::function<bool()> asFound;
};

const Leftover kLeftovers[] = {
    {"a listener on the bus", [] { EventManager::AddListener<Knock>([] { ++knocks; }); },
     [] { return KnocksHeard() == 0; }},
    {"a listener for scene loads", [] { Scenes::onLoaded.Add([](const std::string&) {}); },
     [] { return !Scenes::onLoaded; }},
    {"a scripted clock", [] { Clock::Script(LongAgo()); }, [] { return Clock::UtcNow() > LongAgo(); }},
    {"the time scale", [] { Time::SetScale(0.25f); }, [] { return Time::Scale() == 1; }},
    {"the data folder", [] { Files::SetDataFolder("elsewhere"); }, [] { return Files::DataFolder() != "elsewhere"; }},
    {"a preference", [] { Prefs::SetString("left", "behind"); }, [] { return !Prefs::Has("left"); }},
    {"the quality", [] { QualityIdentifier::DisableVfx = true; }, [] { return !QualityIdentifier::DisableVfx; }},
    {"the analytics session",
     [] {
       // The session id is made from the clock, so asking for it now yields 20010203040506. After
       // the restore a different id must come back.
       Clock::Script(LongAgo());
       Zarvix::ZarvoAnalytics::UniqueAnalyticssessionId();
     },
     [] { return Zarvix::ZarvoAnalytics::UniqueAnalyticssessionId() != "20010203040506"; }},
    {"a content singleton that was destroyed", [] { Zarvix::DownloadManager::IsDestroyed = true; },
     [] { return !Zarvix::DownloadManager::IsDestroyed; }},
};
}  // namespace

TEST(ProcessState, PutsBackWhatATestChanged) {
  for (const Leftover& leftover : kLeftovers) {
    SCOPED_TRACE(leftover.what);
    const ProcessState::Restore restore = ProcessState::Save();
    leftover.change();
    // Shows that the change took effect. Without this, a change that did nothing would pass the
    // check after the restore.
    EXPECT_FALSE(leftover.asFound());
    restore();
    EXPECT_TRUE(leftover.asFound());
  }
}

TEST(ProcessState, PutsBackTheLanguageThatARunLoaded) {
  const ProcessState::Restore restore = ProcessState::Save();
  {
    // The inner block ends the game before the state is put back, so the restore has to clear
    // texts that outlived the game.
    TestGame game;
    Localisation::Switch("English");
    ASSERT_NE(Localisation::T("CARD_INFO"), "CARD_INFO");
  }
  restore();
  // Without a loaded language the key itself is returned, which marks the state of a new process.
  EXPECT_EQ(Localisation::T("CARD_INFO"), "CARD_INFO");
}

// The pair may run in either order, or one alone: what the first leaves, the second must not meet.
TEST(ProcessState, ATestMayLeaveListenersAClockAndFilesBehind) {
  // Nothing here is undone by hand: the cleaning has to come from what runs around each test.
  EventManager::AddListener<Knock>([] { ++knocks; });
  Scenes::onLoaded.Add([](const std::string&) { ++knocks; });
  Clock::Script(LongAgo());
  ASSERT_TRUE(Files::WriteAtomically(Files::DataFolder() / "left.txt", "behind"));
}

TEST(ProcessState, TheNextTestMeetsNoneOfIt) {
  EXPECT_EQ(KnocksHeard(), 0);
  EXPECT_FALSE(Scenes::onLoaded);
  EXPECT_GT(Clock::UtcNow(), LongAgo());
  EXPECT_FALSE(Files::Exists(Files::DataFolder() / "left.txt"));
}
