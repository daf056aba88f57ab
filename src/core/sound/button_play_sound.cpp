/*
 * Answers a click with the ButtonTap sound, provided the object's control exists and is
 * interactable.
 */
#include "core/sound/button_play_sound.h"

#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER(ButtonPlaySound) {}

void ButtonPlaySound::OnPointerClick(const PointerEvent&) {
  const Ref<Control> control = object->GetComponent<Control>();
  if (control && control->IsInteractable()) Sounds::Play("ButtonTap");
}
