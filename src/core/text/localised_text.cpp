/*
 * Joins an id, and arguments if there are any, to a label through Localisation. Set and SetFormat
 * show their text at once, and OnStart shows the id from the saved fields only if neither was
 * called before.
 */
#include "core/text/localised_text.h"

#include "engine/engine.h"

REGISTER(LocalisedTextBase) { FIELDS(id); }
REGISTER(LocalisedTMP, LocalisedTextBase) {}

void LocalisedTextBase::Set(std::string textId) {
  initialised = true;
  id = std::move(textId);
  // Arguments left from an earlier SetFormat must not fill the new text.
  args.reset();
  Show();
}

void LocalisedTextBase::SetFormat(std::string textId, std::vector<FormatArgument> arguments) {
  initialised = true;
  id = std::move(textId);
  args = std::move(arguments);
  Show();
}

void LocalisedTextBase::OnStart() {
  if (!initialised) Show();
}

void LocalisedTextBase::Show() {
  SetDisplayedText(args ? FormatText(Localisation::T(id), *args) : Localisation::T(id));
}

Label& LocalisedTMP::TextCmp() {
  // Looked up on first use, since a text may be set before OnStart runs.
  if (!textCmp) textCmp = object->GetComponent<Label>();
  return *textCmp;
}

std::string LocalisedTMP::DisplayedText() { return TextCmp().text; }
void LocalisedTMP::SetDisplayedText(std::string text) { TextCmp().text = std::move(text); }
Color LocalisedTMP::GetColor() { return TextCmp().color; }
void LocalisedTMP::SetColor(Color color) { TextCmp().color = color; }
