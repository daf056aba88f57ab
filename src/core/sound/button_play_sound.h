#pragma once

#include "engine/input/pointer.h"

// Plays the tap sound whenever the player clicks the button or toggle on its object. List it before
// the control, whose answer to the click may hide or disable it.
class ButtonPlaySound : public Component, public PointerHandler {
 public:
  void OnPointerClick(const PointerEvent&) override;
};
