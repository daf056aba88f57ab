#pragma once

#include "engine/input/pointer.h"

// Base of the things that a player presses. It needs a graphic that takes the pointer on its own
// object or under it.
class Control : public Component, public PointerHandler {
 public:
  Control() : Component(Role::Control) {}

  bool interactable = true;
  bool greyWhenOff = true;
  // How small it looks while held.
  float pressedScale = 0.93f;

  // Also false under a CanvasGroup that is not interactable.
  bool IsInteractable() const;
  // Changes only the look: the object's own scale stays free for tweens.
  float DrawnScale() const;

  bool TakesPresses() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnDisable() override { held = false; }

 private:
  bool held = false;
  float changedAt = -1;
};

class Button : public Control {
 public:
  // Code may call this too, even while the button is hidden.
  Callback<> onClick;

  void OnPointerClick(const PointerEvent&) override;
};

// A check box, or with a group one of several choices.
class Toggle : public Control {
 public:
  bool isOn = false;
  // Shown only while on, and only while off.
  Ref<SceneObject> whenOn;
  Ref<SceneObject> whenOff;
  // Of the toggles under this object that name it, one at most is on.
  Ref<SceneObject> group;
  // Lets a tap turn off the one that is on in a group.
  bool allowSwitchOff = false;
  Callback<bool> onValueChanged;
  // Only when it goes on.
  Callback<> onSelected;

  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnAuthored() override { SetIsOnWithoutNotify(isOn); }
  void OnPointerClick(const PointerEvent&) override;
};

// Passes the pointer's events on to listeners.
class EventTrigger : public Component, public PointerHandler {
 public:
  Callback<const PointerEvent&> onPointerDown;
  Callback<const PointerEvent&> onPointerUp;
  Callback<const PointerEvent&> onPointerClick;
  Callback<const PointerEvent&> onBeginDrag;
  Callback<const PointerEvent&> onDrag;
  Callback<const PointerEvent&> onEndDrag;

  bool TakesPresses() const override { return onPointerDown || onPointerUp || onPointerClick; }
  bool TakesDrag(Vec2) const override { return onBeginDrag || onDrag || onEndDrag; }
  void OnPointerDown(const PointerEvent& event) override { onPointerDown(event); }
  void OnPointerUp(const PointerEvent& event) override { onPointerUp(event); }
  void OnPointerClick(const PointerEvent& event) override { onPointerClick(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
};
