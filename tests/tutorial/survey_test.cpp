/*
 * Tests the feedback survey in a running game: when it invites the player, what its pages send to
 * analytics, what it pays and which mail addresses it accepts. The fixture takes the place of the
 * current analytics log, keeps the start of the last row for each event and passes the row on.
 * InvitesAfter brings up the invitation, GoToLastPage answers the first three pages with the help
 * of Answer, and the tests then submit or close the fourth.
 */
#include "tutorial/survey/survey.h"

#include "board/runtime_match_data.h"
#include "campaign/progress_game.h"
#include "core/analytics/event_name.h"
#include "core/tutorial_data.h"
#include "tutorial/survey/survey_question.h"
#include "tutorial/survey_events.h"

namespace {
using Items = std::vector<std::string>;

class FeedbackSurvey : public testing::Test, public IAnalyticsLog {
 protected:
  // Members are built in declaration order, so the game is complete when Current is swapped. The
  // log found there is kept for forwarding and put back by the destructor.
  FeedbackSurvey() : analytics(std::exchange(Current, this)) {}
  ~FeedbackSurvey() override { Current = analytics; }

  void LogEvent(EventName eventName, const Items& items) override {
    EXPECT_EQ(Count(items), 19);
    rows[eventName] = Items(items.begin(), items.begin() + 5);
    analytics->LogEvent(eventName, items);
  }

  // As on a new visit to the menu.
  bool InvitesAfter(int matches) {
    const Ref<Survey> survey = FindInScene<Survey>();
    survey->SetEnabled(false);
    survey->SetEnabled(true);
    game.profile.PlayerStats().Set(ProfileDataFields::MatchesPlayed, matches);
    EventManager::Raise(CHECK_FOR_SURVEY());
    game.Wait(0.5f);
    return Sight::Shows("Greetings");
  }

  void Answer(const Items& answers) {
    for (const std::string& answer : answers) {
      // Checked before every tap, so each listed answer is shown to be required.
      EXPECT_FALSE(CanContinue()) << answer;
      game.Tap(answer);
    }
    game.Tap("SurveyContinue");
  }

  void GoToLastPage() {
    ASSERT_TRUE(InvitesAfter(2));
    game.Run("tap SurveyStart\nwait 0.5\ntap \"Collecting\"\ntap \"Duels\"");
    Answer({"\"I love it\""});
    Answer({"\"Too hard\"", "\"Very clear\""});
    game.Run("tap Comment/Input\ntype \"More ice\"");
    Answer({"\"Bosses\""});
  }

  static bool CanContinue() { return FindObject("SurveyContinue")->GetComponent<Button>()->interactable; }

  SaveFolder save{"graduate"};
  ProgressGame game{save};
  IAnalyticsLog* analytics;
  std::map<EventName, Items> rows;
};

TEST_F(FeedbackSurvey, InvitesGraduatesAfterEvenMatchesUntilPutOffFourTimes) {
  EXPECT_FALSE(InvitesAfter(0));
  EXPECT_FALSE(InvitesAfter(3));
  bool& graduated = Assets::Get<RuntimeMatchData>("runtime_match_data").tutorialData->completed;
  graduated = false;
  EXPECT_FALSE(InvitesAfter(2));
  graduated = true;

  EventLog<SurveyStartPopupResult> results;
  for (int later = 0; later < 4; ++later) {
    ASSERT_TRUE(InvitesAfter(2));
    game.Tap("SurveyLater");
    EventManager::Raise(CHECK_FOR_SURVEY());
    game.Wait(0.5f);
    EXPECT_FALSE(Sight::Shows("Greetings")) << "once a visit";
  }
  // Four refusals use up the invitations, even for a new visit after an even number of matches.
  EXPECT_FALSE(InvitesAfter(2));
  EXPECT_EQ(results.events.at(3).action, "Later");
  EXPECT_FALSE(results.events.at(3).isOpenByUser);
}

TEST_F(FeedbackSurvey, SendsItsPagesRefusesABadAddressAndPaysOnce) {
  LogCapture log;
  const int coins = game.Coins();
  GoToLastPage();
  game.Run("tap \"Yes please\"\ntap Address/Input\ntype \"keeper@vale\"\ntap SurveyContinue");
  EXPECT_FALSE(CanContinue());
  // Typing adds to what the field holds, so the domain now has its dot.
  game.Run("tap Address/Input\ntype \".org\"\ntap \"SUBMIT\"\ntap Awesome\nwait 5");

  // Collecting was tapped first, yet Duels leads: the row does not follow the order of the taps.
  EXPECT_EQ(rows[EventName::USER_FEEDBACK_1], (Items{"I love it", "Duels, Collecting", "", "Continue", "Page1"}));
  EXPECT_EQ(rows[EventName::USER_FEEDBACK_3], (Items{"Bosses", "More ice", "", "Continue", "Page3"}));
  EXPECT_EQ(rows[EventName::USER_FEEDBACK_4], (Items{"Yes please", "keeper@vale.org", "", "Submit", "Page4"}));
  EXPECT_FALSE(log.Has("keeper"));
  EXPECT_EQ(game.Coins(), coins + 500);
  EXPECT_FALSE(InvitesAfter(4));
}

TEST_F(FeedbackSurvey, ClosingTheLastPagePaysNothingAndMayAskAgain) {
  const int coins = game.Coins();
  GoToLastPage();
  game.Run("tap \"Yes please\"\ntap \"No thanks\"");
  EXPECT_TRUE(CanContinue()) << "no address is needed then";
  game.Run("tap SurveyFormPopup/Frame/Close\nwait 3");
  // Leaving the page still sends its row, marked Close in place of Submit.
  EXPECT_EQ(rows[EventName::USER_FEEDBACK_4].at(3), "Close");
  EXPECT_FALSE(Assets::Get<PopupSystem>("popups").IsPopupOpened());
  EXPECT_EQ(game.Coins(), coins);
  EXPECT_TRUE(InvitesAfter(4));
}

TEST(SurveyAddress, NeedsANameAnAtSignAndADottedDomain) {
  for (const char* good : {"a@b.cc", "Ann.Lee@mail.example.org"}) EXPECT_TRUE(SurveyQuestion::ValidateEmail(good));
  // Among these are a dot found only before the at sign, a leading digit, a one-letter ending and
  // an ending in digits.
  for (const char* bad : {"", "a", "@b.cc", "a@.cc", "a.b@cc", "ab.cc", "1a@b.cc", "a@b.c", "a@b.12"}) {
    EXPECT_FALSE(SurveyQuestion::ValidateEmail(bad)) << bad;
  }
}
}  // namespace
