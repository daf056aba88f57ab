/*
 * Turns pointer events into presses, clicks and toggles, and works out how large a control is
 * drawn. Pointer down and up record the held state and its time, from which DrawnScale derives the
 * look. Clicks count only while IsInteractable holds.
 */
#include "engine/ui/control.h"

#include "engine/anim/ease.h"
#include "engine/assets/reflect.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

REGISTER(Control) { FIELDS(interactable, greyWhenOff, pressedScale); }
REGISTER(Button, Control) { FIELDS(onClick); }
REGISTER(Toggle, Control) {
  FIELDS(isOn, whenOn, whenOff, group, allowSwitchOff, onValueChanged, onSelected);
  METHODS(SetIsOn);
}
REGISTER(EventTrigger) { FIELDS(onPointerDown, onPointerUp, onPointerClick, onBeginDrag, onDrag, onEndDrag); }

bool Control::IsInteractable() const {
  // One enabled group that is not interactable, at any height, is enough to block the control.
  for (Ref<SceneObject> at = object; at; at = at->Parent()) {
    const auto* group = static_cast<const CanvasGroup*>(at->EnabledWithRole(Role::CanvasGroup));
    if (group && !group->interactable) return false;
  }
  return interactable;
}

float Control::DrawnScale() const {
  constexpr float kPressSeconds = 0.05f;
  constexpr float kReleaseSeconds = 0.18f;
  // Real time keeps the press moving while the game's time scale is 0.
  const float elapsed = Time::RealNow() - changedAt;
  if (held) return Lerp(1, pressedScale, elapsed / kPressSeconds);
  // OutBack overshoots its end, so the scale must be free to pass 1 before it settles.
  return LerpUnclamped(pressedScale, 1, Eased(Ease::OutBack, elapsed / kReleaseSeconds));
}

void Control::OnPointerDown(const PointerEvent&) {
  held = IsInteractable();
  if (held) changedAt = Time::RealNow();
}

void Control::OnPointerUp(const PointerEvent&) {
  // A release without a held press leaves the clock alone, so no animation plays.
  if (std::exchange(held, false)) changedAt = Time::RealNow();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  SetIsOnWithoutNotify(on);
  if (on && group) {
    // The others go off, and tell their listeners, before this one announces itself. Turning off
    // skips this branch, so the calls nest no deeper.
    for (const Ref<Toggle>& other : group->GetComponentsInChildren<Toggle>(true)) {
      if (other != this && other->group == group) other->SetIsOn(false);
    }
  }
  onValueChanged(on);
  if (on) onSelected();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  // In a group, tapping the one that is on does nothing unless allowSwitchOff is set.
  if (IsInteractable() && (!isOn || !group || allowSwitchOff)) SetIsOn(!isOn);
}
