/*
 * Works out whether a question has been answered and what the answer is. A question with offered
 * answers goes by their toggles, and one without goes by its text field, which can be checked as
 * an email address. The form uses the count to enable its button and the response to fill its log
 * row.
 */
#include "tutorial/survey/survey_question.h"

#include <fmt/format.h>

#include "engine/engine.h"

REGISTER(QuestionAnswer) { FIELDS(toggle, text); }

REGISTER(SurveyQuestion) {
  FIELDS(question, answers, answer, isMandatory, isEmail, questionText);
  METHODS(ToggleIsMandatory);
}

namespace {
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// In UTF-8 the later bytes of a character have the form 10xxxxxx, so counting the others counts
// characters: é takes two bytes but counts once.
bool BeginsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

bool Check(std::string_view rule, bool holds) {
  Log::Info("[Survey] Address check, {}: {}", rule, holds);
  return holds;
}
}  // namespace

void SurveyQuestion::OnEnable() {
  ToggleIsMandatory(isMandatory);
  RebuildLayout(object);
}

void SurveyQuestion::ToggleIsMandatory(bool value) {
  isMandatory = value;
  questionText->text = value ? "<color=red>*</color> " + question : question;
}

int SurveyQuestion::GetNOQuestions() const {
  Log::Info("[Survey] Answers: {}", answers.size());
  const int given = answers.empty() ? HasTypedAnswer() : Count(TickedAnswers());
  // A mandatory question with nothing given yields -1, which is kUnanswered; one answer yields 0
  // and three ticks yield 2. An optional question gives 1 whatever was entered, so it never holds
  // up the page.
  return isMandatory ? kUnanswered + given : 1;
}

std::string SurveyQuestion::GetResponse() const {
  return answers.empty() ? answer->text : fmt::format("{}", fmt::join(TickedAnswers(), ", "));
}

std::vector<std::string> SurveyQuestion::TickedAnswers() const {
  std::vector<std::string> ticked;
  for (const Ref<QuestionAnswer>& offered : answers) {
    if (offered->toggle->isOn) ticked.push_back(offered->text->text);
  }
  return ticked;
}

bool SurveyQuestion::HasTypedAnswer() const {
  // Free text needs at least two characters: "ok" counts as an answer, "k" doesn't.
  const bool typed = isEmail ? ValidateEmail(answer->text) : std::ranges::count_if(answer->text, BeginsCharacter) > 1;
  // The player's address stays out of the log.
  Log::Info("[Survey] {}: {}", isEmail ? "Address" : answer->text, typed);
  return typed;
}

bool SurveyQuestion::ValidateEmail(std::string_view text) {
  const size_t at = text.rfind('@');
  const size_t dot = text.rfind('.');
  return Check("at sign", at != text.npos && at > 0) && Check("dot", dot != text.npos && dot > at + 1) &&
         Check("beginning", IsLetter(text.front())) && Check("ending", IsLetter(text[text.size() - 2]));
}
