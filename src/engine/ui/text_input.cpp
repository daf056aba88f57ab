/*
 * Applies a frame's typed bytes to a copy of the text and commits it through SetText, which
 * enforces the limit and notifies. While focused it also watches for presses elsewhere, and the
 * late update redraws the label with a blinking caret.
 */
#include "engine/ui/text_input.h"

#include "engine/assets/reflect.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/label.h"

REGISTER(TextInput, Control) { FIELDS(text, label, placeholder, characterLimit, multiline, onValueChanged, onEndEdit); }

namespace {
// UTF-8 continuation bytes start with the bits 10, so 0xC3 0xA9 counts as one character.
bool BeginsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

void RemoveLastCharacter(std::string& text) {
  while (!text.empty() && !BeginsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}
}  // namespace

void TextInput::SetText(std::string newText) {
  while (characterLimit > 0 && std::ranges::count_if(newText, BeginsCharacter) > characterLimit) {
    RemoveLastCharacter(newText);
  }
  if (newText == text) return;
  text = std::move(newText);
  onValueChanged(text);
}

void TextInput::OnUpdate() {
  if (!focused) return;
  if (Input::PointerPressed() && Pointer::PressTarget(Pointer::Raycast(Input::PointerPosition())) != object) {
    return EndEdit();
  }

  std::string edited = text;
  bool entered = false;
  for (const char typed : Input::TypedText()) {
    if (typed == '\b') {
      RemoveLastCharacter(edited);
    } else if (typed == '\n' && !multiline) {
      entered = true;
    } else {
      edited += typed;
    }
  }
  SetText(std::move(edited));
  // Comes after SetText so that onEndEdit receives what was typed in the same frame.
  if (entered) EndEdit();
}

void TextInput::OnLateUpdate() {
  // Lit for the first 0.6 of each second, by real time.
  const bool caretLit = std::fmod(Time::RealNow(), 1.f) < 0.6f;
  label->richText = false;
  label->text = focused && caretLit ? text + "|" : text;
  if (placeholder) placeholder->SetActive(text.empty() && !focused);
}

void TextInput::OnDisable() {
  Control::OnDisable();
  focused = false;
}

void TextInput::EndEdit() {
  focused = false;
  onEndEdit(text);
}
