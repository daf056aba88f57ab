/*
 * Runs a whole game against two recording vendor SDKs and checks what reaches them, in what order,
 * and what must not. Each recorder makes itself Current when constructed and keeps its calls as
 * short strings, so a test compares lists. Nothing goes out until the player accepts, and
 * analytics also waits until the test answers the dependency check through the stored callback.
 * Events then enter through EventManager or directly through FireBaseAnalytics.
 */
#include "analytics/analytics_handler.h"
#include "analytics/analytics_server.h"
#include "analytics/vendors/attribution.h"
#include "analytics/vendors/vendor_analytics.h"

namespace {
using Calls = std::vector<std::string>;

struct RecordingAnalytics : VendorAnalyticsSdk {
  RecordingAnalytics() { Current = this; }

  // Keeps the callback instead of answering, so a test decides when the check ends and can answer
  // twice with different results. An empty callback means nobody has asked yet.
  void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override { answer = onChecked; }
  void SetCollectionEnabled(bool enabled) override { calls.push_back("collect " + Text::Bool(enabled)); }
  void SetUserId(const std::string& id) override { calls.push_back("user " + id); }
  void SetSessionTimeout(std::chrono::minutes timeout) override {
    calls.push_back(fmt::format("timeout {}", timeout.count()));
  }
  void LogEvent(const std::string& name, const EventAttributes& parameters) override {
    // Throws before anything is recorded, so a failed event leaves both calls and last as they
    // were.
    if (fails) throw std::runtime_error("the service is down");
    calls.push_back(name);
    last = parameters;
  }

  std::function<void(DependencyStatus)> answer;
  Calls calls;
  EventAttributes last;
  bool fails = false;
};

struct RecordingAttribution : AttributionSdk {
  RecordingAttribution() { Current = this; }

  void Initialise(const std::string&, const std::string&) override { calls.push_back("start"); }
  void SetUninstallToken(const std::string& token) override { calls.push_back("token " + token); }
  void SendEvent(const std::string& name, const EventAttributes& attributes) override {
    // Records only the number of attributes, so "Launch 0" is a launch event without any.
    calls.push_back(fmt::format("{} {}", name, attributes.size()));
  }

  Calls calls;
};

struct AnalyticsVendors : testing::Test {
  AnalyticsVendors() { game.Launch(); }

  void Consent() {
    game.Tap("Accept");
    game.Step(3);
  }

  // Both recorders stand before the game so that they are Current when it is constructed and
  // launched. Members are destroyed in reverse, so they also outlive it.
  RecordingAnalytics analytics;
  RecordingAttribution attribution;
  LogCapture log;
  TestGame game;
};
}  // namespace

TEST_F(AnalyticsVendors, HearNothingBeforeConsentAndThenTheLaunchInOrder) {
  game.Wait(2);
  EXPECT_FALSE(analytics.answer);
  EXPECT_EQ(attribution.calls, Calls());

  Consent();
  EXPECT_TRUE(analytics.answer);
  // Taken out first, so that the next check is on the order of the events alone.
  EXPECT_TRUE(RemoveFirst(attribution.calls, "start"));
  EXPECT_EQ(attribution.calls, (Calls{"First_Launch 0", "Launch 0"}));
}

TEST_F(AnalyticsVendors, GetRowsOnceTheStartHasSucceeded) {
  Consent();
  analytics.answer(VendorAnalyticsSdk::DependencyStatus::Unavailable);
  EventManager::Raise(HOME_CLICK());
  EXPECT_TRUE(log.Has("Could not resolve all Firebase dependencies: Unavailable"));
  EXPECT_EQ(analytics.calls, Calls());

  // The second answer starts the service. The click raised after the first answer is dropped, not
  // kept for later: the list below has no trace of it.
  analytics.answer(VendorAnalyticsSdk::DependencyStatus::Available);
  attribution.calls.clear();
  EventManager::Raise(TutorialStepCompleteEvent(51));
  EventManager::Raise(FTUE_SKIP(7));
  EXPECT_EQ(analytics.calls,
            (Calls{"collect True", "user uber_user_510", "timeout 30", "FTUE_PVP_2_COMPLETE", "FTUE_SKIP"}));
  EXPECT_EQ(analytics.last.size(), 23u);
  EXPECT_EQ(analytics.last.at("Event_Name").AsText(), "FTUE_SKIP");
  EXPECT_EQ(analytics.last.at("param2").AsText(), "7");
  // An event with few values still fills the whole row, with empty text in the columns it does not
  // use.
  EXPECT_EQ(analytics.last.at("param22").AsText(), "");
  // FTUE_SKIP is missing here: attribution hears of the finished tutorial step but not of the
  // skip.
  EXPECT_EQ(attribution.calls, Calls{"FTUE_PVP_2_COMPLETE 22"});

  FireBaseAnalytics::Instance()->SendEvent("counts", OrderedMap<std::string, int>{{"n", -3}});
  EXPECT_EQ(analytics.last.at("n").AsText(), "-3");
  // An empty Value throws before the SDK is called, so "counts" is still the last event.
  EXPECT_ANY_THROW(FireBaseAnalytics::Instance()->SendEvent("broken", EventAttributes{{"n", Value()}}));
  EXPECT_EQ(analytics.calls.back(), "counts");
}

TEST_F(AnalyticsVendors, PassThePushTokenOnButKeepItOutOfTheLog) {
  Consent();
  analytics.answer(VendorAnalyticsSdk::DependencyStatus::Available);
  game.Step();
  analytics.tokenReceived("secret-1");
  EXPECT_EQ(attribution.calls.back(), "token secret-1");

  FireBaseAnalytics::Instance()->OnTokenReceived("secret-1");
  FireBaseAnalytics::Instance()->OnTokenReceived("secret-2");
  // The first token stays stored although another came later. All three arrivals are logged,
  // without their text.
  EXPECT_EQ(Prefs::GetString("pushToken"), "secret-1");
  EXPECT_EQ(log.Count("Received Registration Token"), 3);
  EXPECT_FALSE(log.Has("secret-"));
}

TEST_F(AnalyticsVendors, AServiceThatFailsReachesNoCaller) {
  Consent();
  analytics.answer(VendorAnalyticsSdk::DependencyStatus::Available);
  analytics.fails = true;
  EXPECT_NO_THROW(IAnalyticsLog::Current->LogEvent(EventName::USER_FEEDBACK_2, {}));
  EXPECT_NO_THROW(EventManager::Raise(HOME_CLICK()));
  EXPECT_EQ(Faults::Count(), 2);
  Faults::Forget();
}
