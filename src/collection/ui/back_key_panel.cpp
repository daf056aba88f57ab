/*
 * Announces the object as a panel under its name while it is enabled, and closes that name when
 * disabled.
 */
#include "collection/ui/back_key_panel.h"

#include "core/ui/panel_events.h"
#include "engine/engine.h"

REGISTER(BackKeyPanel) { FIELDS(onBack); }

void BackKeyPanel::OnEnable() {
  Panels::Announce(object->name, Ref(object), [this] { onBack ? onBack() : object->SetActive(false); });
}

void BackKeyPanel::OnDisable() { Panels::Close(object->name); }
