#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Label;
class TextInput;
class Toggle;

// One of the answers that a question offers.
class QuestionAnswer : public Component {
 public:
  Ref<Toggle> toggle;
  Ref<Label> text;
};

// A question of the survey, answered by ticking or, when it offers no answers, by typing.
class SurveyQuestion : public Component {
 public:
  static constexpr int kUnanswered = -1;

  std::string question;
  std::vector<Ref<QuestionAnswer>> answers;
  Ref<TextInput> answer;
  bool isMandatory = false;
  bool isEmail = false;
  Ref<Label> questionText;

  // kUnanswered while the question holds its page back.
  int GetNOQuestions() const;
  std::string GetResponse() const;
  // A mandatory question is marked with a red star.
  void ToggleIsMandatory(bool value);
  static bool ValidateEmail(std::string_view text);

  void OnEnable() override;

 private:
  std::vector<std::string> TickedAnswers() const;
  bool HasTypedAnswer() const;
};
