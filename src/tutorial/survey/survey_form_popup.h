#pragma once

#include <vector>

#include "core/rewards/reward.h"
#include "core/ui/popup_system.h"

class Button;
class Label;
class SurveyQuestion;

// The survey's pages. Each goes to analytics as it is left, and the last one earns a reward.
class SurveyFormPopup : public PopupBase {
 public:
  struct SurveyPage {
    // Three at most.
    std::vector<Ref<SurveyQuestion>> questions;
  };

  Ref<SceneObject> rootTransform;
  PopupSystem* popupSystem = nullptr;
  RewardBundle rewardBundle;
  std::vector<Ref<SceneObject>> pages;
  Ref<Label> submitButtonText;
  Ref<Button> submitButton;
  // Page by page.
  std::vector<SurveyPage> surveyQuestions;
  Color m_DisableColor;
  Color m_EnableColor;

  int currentPage = 0;

  void ContinueButtonPressed();
  void SubmitButtonPressed();
  void CloseButtonPressed();
  // Every answer calls this when it changes.
  void EnableContinueButton();
  // `continueButton` is false when the player is closing the form.
  void SubmitAnswersForPage(bool continueButton);

  void OnEnable() override;

 private:
  bool OnLastPage() const { return currentPage == Count(pages) - 1; }
  void DisplayPage();
};
