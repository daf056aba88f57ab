#pragma once

#include <string>

#include "core/events/event_manager.h"

// A quiet moment in the menu, at which the player may be invited to the survey.
struct CHECK_FOR_SURVEY : GameEvent {};

// Tells analytics how the invitation was answered.
struct SurveyStartPopupResult : GameEvent {
  SurveyStartPopupResult(std::string action, std::string profile_Name, bool isOpenByUser)
      : action(std::move(action)), profile_Name(std::move(profile_Name)), isOpenByUser(isOpenByUser) {}

  std::string action;
  std::string profile_Name;
  bool isOpenByUser;
};

struct SURVEY_CLOSED : GameEvent {
  explicit SURVEY_CLOSED(bool isSurveyComplete) : isSurveyComplete(isSurveyComplete) {}

  bool isSurveyComplete;
};
