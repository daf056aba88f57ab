#pragma once

#include <string>

#include "core/ui/popup_system.h"

class Label;
class ProfileData;
class RuntimeMatchData;

// Invites the player to the feedback survey after every second match, until it has been filled in
// or put off four times.
class Survey : public Component {
 public:
  // Keys of the preferences.
  static constexpr const char* kFilledKey = "Survey_Filled";
  static constexpr const char* kLaterKey = "Survey_Later";

  ProfileData* profileData = nullptr;
  RuntimeMatchData* runtimeMatchData = nullptr;

  // Invites at once, and no more in this visit to the menu.
  void ForceShow();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void CheckForSurvey();
};

// The invitation. Its custom data says whether the player asked for it.
class SurveyStartPopup : public PopupBase {
 public:
  PopupSystem* popupSystem = nullptr;
  ProfileData* profileData = nullptr;
  Ref<Label> greetingText;
  std::string greetingString = "GREETINGS";

  void SetData(const std::any& customData, PopupCallback callback) override;
  void OnClick_ShowSurveyForm();
  void OnClick_Later();

  void OnEnable() override;

 private:
  void Report(const char* button, const char* action) const;

  bool m_IsOpenByUser = true;
};
