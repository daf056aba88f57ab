#include "core/text/localised_text.h"

#include "engine/engine.h"

REGISTER(LocalisedTextBase) { FIELDS(id); }
REGISTER(LocalisedTMP, LocalisedTextBase) {}

void LocalisedTextBase::Set(std::string textId) {
  initialised = true;
  id = std::move(textId);
  SetDisplayedText(Localisation::T(id));
}

void LocalisedTextBase::SetFormat(std::string textId, std::vector<FormatArgument> arguments) {
  initialised = true;
  id = std::move(textId);
  SetDisplayedText(FormatText(Localisation::T(id), arguments));
}

void LocalisedTextBase::OnStart() {
  if (!initialised) Set(id);
}

Label& LocalisedTMP::TextCmp() {
  if (!textCmp) textCmp = object->GetComponent<Label>();
  return *textCmp;
}

std::string LocalisedTMP::DisplayedText() { return TextCmp().text; }
void LocalisedTMP::SetDisplayedText(std::string text) { TextCmp().text = std::move(text); }
Color LocalisedTMP::GetColor() { return TextCmp().color; }
void LocalisedTMP::SetColor(Color color) { TextCmp().color = color; }
