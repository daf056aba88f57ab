/*
 * Shows the survey one page at a time and logs the answers of a page when the player leaves it.
 * Whenever a page is displayed, the one button is set up again as Continue or Submit, and it stays
 * disabled while a mandatory question is unanswered. Continue logs the page before moving on, and
 * Close logs it too. Logging the page of the last event also replaces the form with the reward
 * popup, whichever button led there.
 */
#include "tutorial/survey/survey_form_popup.h"

#include "core/analytics/event_name.h"
#include "engine/engine.h"
#include "tutorial/survey/survey.h"
#include "tutorial/survey/survey_question.h"
#include "tutorial/survey_events.h"

REGISTER(SurveyFormPopup::SurveyPage) { FIELDS(questions); }

REGISTER(SurveyFormPopup, PopupBase) {
  FIELDS(rootTransform, popupSystem, rewardBundle, pages, submitButtonText, submitButton, surveyQuestions,
         m_DisableColor, m_EnableColor);
  METHODS(CloseButtonPressed, EnableContinueButton);
}

namespace {
constexpr std::array kPageEvents = {EventName::USER_FEEDBACK_1, EventName::USER_FEEDBACK_2, EventName::USER_FEEDBACK_3,
                                    EventName::USER_FEEDBACK_4};
// A row has a fixed length. Answers fill it from index 0, and the button and page have fixed
// places after them, so a fourth answer would be overwritten by the button's name. Unused items
// stay empty.
constexpr int kRowItems = 19;
constexpr int kButtonItem = 3;
constexpr int kPageItem = 4;

void ReportClick(const char* button) { EventManager::Raise(PopUpButtonClickEvent(button, "SurveyFormPopup")); }

std::string BundleText(const RewardBundle& bundle) {
  std::string text;
  for (const Reward& reward : bundle.RewardItems) text += fmt::format("[{} {}]", reward.amount, reward.Name());
  return text;
}
}  // namespace

void SurveyFormPopup::OnEnable() {
  currentPage = 0;
  DisplayPage();
}

void SurveyFormPopup::DisplayPage() {
  for (int i = 0; i < Count(pages); ++i) pages[i]->SetActive(i == currentPage);
  RebuildLayout(rootTransform);
  submitButtonText->text = OnLastPage() ? "SUBMIT" : "CONTINUE";
  // The button is shared by all pages, so the previous page's handler has to go first. Otherwise
  // one click on the last page would both continue and submit.
  submitButton->onClick.RemoveAll(this);
  submitButton->onClick.Add(
      this, OnLastPage() ? &SurveyFormPopup::SubmitButtonPressed : &SurveyFormPopup::ContinueButtonPressed);
  EnableContinueButton();
}

void SurveyFormPopup::EnableContinueButton() {
  // One unanswered question is enough to disable the button, and a page without questions leaves
  // it usable. The page needs an entry in surveyQuestions, as at() throws otherwise.
  const bool usable = std::ranges::none_of(surveyQuestions.at(currentPage).questions, [](Ref<SurveyQuestion> question) {
    return question->GetNOQuestions() == SurveyQuestion::kUnanswered;
  });
  submitButton->interactable = usable;
  submitButton->object->GetComponent<Image>()->color = submitButtonText->color =
      usable ? m_EnableColor : m_DisableColor;
}

void SurveyFormPopup::ContinueButtonPressed() {
  ReportClick("ContinueButtonPressed");
  // The page has to be submitted before currentPage moves on, since the index selects the event,
  // the questions and the page name.
  SubmitAnswersForPage(true);
  ++currentPage;
  DisplayPage();
}

void SurveyFormPopup::SubmitButtonPressed() {
  // From here on the survey's check finds the form filled in and sends no more invitations.
  Prefs::SetInt(Survey::kFilledKey, 1);
  SubmitAnswersForPage(true);
  EventManager::Raise(SURVEY_CLOSED(true));
  ReportClick("SubmitButtonPressed");
}

// On the last page it is the reward that this closes, unpaid: the form has gone already.
void SurveyFormPopup::CloseButtonPressed() {
  EventManager::Raise(SURVEY_CLOSED(false));
  ReportClick("CloseButtonPressed");
  SubmitAnswersForPage(false);
  popupSystem->CloseCurrentPopup();
}

void SurveyFormPopup::SubmitAnswersForPage(bool continueButton) {
  // A page without an event of its own is neither logged nor rewarded.
  if (!HasIndex(kPageEvents, currentPage)) return;
  std::vector<std::string> items(kRowItems);
  const std::vector<Ref<SurveyQuestion>>& questions = surveyQuestions.at(currentPage).questions;
  for (int i = 0; i < Count(questions); ++i) items.at(i) = questions[i]->GetResponse();
  items[kButtonItem] = !continueButton ? "Close" : OnLastPage() ? "Submit" : "Continue";
  // Pages are numbered from 1 in the log, so index 0 gives Page1.
  items[kPageItem] = fmt::format("Page{}", currentPage + 1);

  // The reward depends on the number of events, not of pages: with four events it comes at index
  // 3. OnLastPage goes by the pages, so the two agree when there are four of them.
  const bool rewarded = currentPage == Count(kPageEvents) - 1;
  if (rewarded) Log::Error("show RewardReceive rewardBundle : {}", BundleText(rewardBundle));
  if (IAnalyticsLog::Current) IAnalyticsLog::Current->LogEvent(kPageEvents[currentPage], items);
  if (!rewarded) return;
  // The form closes first, so that the reward isn't the popup being closed.
  popupSystem->CloseCurrentPopup();
  Popups::Show("Reward", rewardBundle);
}
