/*
 * Decides when to invite the player to the survey, and handles the answer to the invitation. A
 * check event leads to the popup if the match count, the saved preferences and the tutorial allow
 * it. The popup then opens the form or adds to the saved count of postponements, which the next
 * check reads. Both buttons report to analytics.
 */
#include "tutorial/survey/survey.h"

#include "board/runtime_match_data.h"
#include "core/profile/profile.h"
#include "core/tutorial_data.h"
#include "engine/engine.h"
#include "tutorial/survey_events.h"

REGISTER(Survey) {
  FIELDS(profileData, runtimeMatchData);
  METHODS(ForceShow);
}

REGISTER(SurveyStartPopup, PopupBase) {
  FIELDS(popupSystem, profileData, greetingText, greetingString);
  METHODS(OnClick_ShowSurveyForm, OnClick_Later);
}

void Survey::OnEnable() { EventManager::AddListener<CHECK_FOR_SURVEY>(this, &Survey::CheckForSurvey); }
void Survey::OnDisable() { EventManager::RemoveListener<CHECK_FOR_SURVEY>(this, &Survey::CheckForSurvey); }

void Survey::CheckForSurvey() {
  constexpr int kMostPostponements = 3;
  const int played = profileData->PlayerStats().GetInt(ProfileDataFields::MatchesPlayed);
  const int later = Prefs::GetInt(kLaterKey);
  const int filled = Prefs::GetInt(kFilledKey);
  // Without tutorial data the player counts as not graduated, so no invitation appears.
  const bool graduated = runtimeMatchData->tutorialData && runtimeMatchData->tutorialData->completed;
  Log::Info("[Survey] Matches played: {}, later: {}, filled: {}, tutorial completed: {}", played, later, filled,
            graduated);
  // The limit is passed at the fourth postponement: a count of 3 still allows an invitation, 4
  // doesn't. Match counts of 2, 4 and 6 qualify, while 0 is ruled out separately because it is
  // even too.
  if (filled != 0 || later > kMostPostponements || played == 0 || played % 2 != 0 || !graduated) return;
  ForceShow();
}

void Survey::ForceShow() {
  Log::Info("Survey Show SurveyStartPopup");
  // No further check is heard until OnEnable adds the listener again.
  EventManager::RemoveListener<CHECK_FOR_SURVEY>(this, &Survey::CheckForSurvey);
  // The false becomes the popup's custom data and marks the invitation as not asked for by the
  // player.
  Popups::Show("SurveyStartPopup", false);
}

void SurveyStartPopup::OnEnable() { greetingText->text = greetingString; }

void SurveyStartPopup::SetData(const std::any& customData, PopupCallback callback) {
  const bool* byUser = std::any_cast<bool>(&customData);
  // The pointer form of any_cast gives null when the data holds no bool, and the popup then counts
  // as opened by the player.
  m_IsOpenByUser = !byUser || *byUser;
  PopupBase::SetData(customData, std::move(callback));
}

void SurveyStartPopup::OnClick_ShowSurveyForm() {
  popupSystem->CloseCurrentPopup();
  Popups::Show("SurveyFormPopup");
  Report("OnClick_ShowSurveyForm", "Start");
}

void SurveyStartPopup::OnClick_Later() {
  const int later = Prefs::GetInt(Survey::kLaterKey) + 1;
  Prefs::SetInt(Survey::kLaterKey, later);
  Log::Info("OnClick_Later : {}", later);
  popupSystem->CloseCurrentPopup();
  Report("OnClick_Later", "Later");
  // Putting the survey off also closes it, as incomplete. The other button raises no such event,
  // because the form reports its own end.
  EventManager::Raise(SURVEY_CLOSED(false));
}

void SurveyStartPopup::Report(const char* button, const char* action) const {
  EventManager::Raise(PopUpButtonClickEvent(button, "SurveyStartPopup"));
  EventManager::Raise(SurveyStartPopupResult(action, profileData->profile->coreProfile->name, m_IsOpenByUser));
}
