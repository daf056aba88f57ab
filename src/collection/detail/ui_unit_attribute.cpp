/*
 * Shows one value as text, with a coloured change and an arrow when a preview differs from it. The
 * numeric SetText derives the arrow, the flag and the remembered change from two values, while the
 * text versions take what they are given. Changes of length are followed by a layout rebuild at
 * the end of the frame, which runs only while the row is active; OnEnable starts the one that an
 * inactive row missed.
 */
#include "collection/detail/ui_unit_attribute.h"

#include "core/text/localisation.h"
#include "engine/engine.h"

REGISTER_ENUM(UIUnitAttribute::ArrowType, Equal, Bigger, Less);
REGISTER(UIUnitAttribute) {
  FIELDS(title, label, background, icon, valueLayout, arrowUp, arrowDown, greenArrow, blueArrow, attributeType,
         showByDefault, dontChange);
}

void UIUnitAttribute::OnEnable() {
  lastAvailableChaage = 0;
  StartRebuild();
}

void UIUnitAttribute::Init(std::string titleText, std::string text, const Sprite* sprite) {
  title->text = std::move(titleText);
  label->text = std::move(text);
  icon->sprite = sprite;
}

const std::string& UIUnitAttribute::Title() const { return title->text; }
const std::string& UIUnitAttribute::Text() const { return label->text; }
const Sprite* UIUnitAttribute::Icon() const { return icon->sprite; }

void UIUnitAttribute::SetText(float value, float newValue, bool green, bool percentage) {
  // A new value of 0 must not count as a fall: 10 against 0 gives no arrow, 10 against 8 gives the
  // down arrow.
  const bool falls = value > newValue && newValue != 0;
  arrowType = falls ? ArrowType::Less : value < newValue ? ArrowType::Bigger : ArrowType::Equal;
  hasChanged = arrowType != ArrowType::Equal;
  // HandleArrow also picks the arrow's colour; ShowArrow is enough here to hide both arrows when
  // nothing changed.
  hasChanged ? HandleArrow(!falls, green) : ShowArrow();

  const float change = newValue != 0 ? newValue - value : 0;
  Log::Info("_val2 : {}", ::Text::Number(change));
  label->text = ::Text::Number(value);
  if (change != 0) {
    // A fall brings its own minus sign from the number, so only a rise gets a sign added: 10 to
    // 12.5 adds +2.5, 10 to 8 adds -2.
    label->text += fmt::format(" <color={}>{}{}</color>", green ? "green" : "#00FFFF", change > 0 ? "+" : "",
                               FormatText("{0:0.##}", {change}));
  }
  // Comes after the change, so one sign closes the whole text.
  if (percentage) label->text += '%';
  lastAvailableChaage = change;
  StartRebuild();
}

// Leaves the arrows and the layout as they are, unlike the version that takes an arrow.
void UIUnitAttribute::SetText(std::string text) { label->text = std::move(text); }

void UIUnitAttribute::SetText(std::string text, ArrowType arrow) {
  Log::Info("SetText : {} , ArrowType : {}", text, EnumName(arrow));
  label->text = std::move(text);
  arrowType = arrow;
  ShowArrow();
  StartRebuild();
}

void UIUnitAttribute::SetLocalisedText(const std::string& id) {
  label->text = Localisation::T(id);
  StartRebuild();
}

void UIUnitAttribute::HandleArrow(bool up, bool green) {
  arrowUp->SetActive(up);
  arrowDown->SetActive(!up);
  (up ? arrowUp : arrowDown)->GetComponent<Image>()->sprite = green ? greenArrow : blueArrow;
}

void UIUnitAttribute::ShowArrow() {
  // A row may lack arrows, and then only its text changes.
  if (!arrowUp || !arrowDown) return;
  arrowUp->SetActive(arrowType == ArrowType::Bigger);
  arrowDown->SetActive(arrowType == ArrowType::Less);
}

void UIUnitAttribute::SetBackgroundSprite(const Sprite* sprite) { background->sprite = sprite; }
void UIUnitAttribute::SetTitleColor(Color color) { title->color = color; }

void UIUnitAttribute::StartRebuild() {
  if (object->IsActive()) StartRoutine(Rebuild());
}

Routine UIUnitAttribute::Rebuild() {
  // The group stays off until the frame ends and is then switched on and rebuilt, so it measures
  // the text that was set during this frame.
  valueLayout->SetEnabled(false);
  co_await EndOfFrame();
  valueLayout->SetEnabled(true);
  RebuildLayout(valueLayout->object);
}
