/*
 * Lays out one group, gives it a frame to settle, then switches its layout components off.
 */
#include "campaign/ladder/ui_arena_group.h"

#include "engine/engine.h"

REGISTER(UIArenaGroup) { FIELDS(layoutGroup, contentSizeFitter); }

Routine UIArenaGroup::UpdateLayout() {
  RebuildLayout(layoutGroup->object);
  co_await NextFrame();
  contentSizeFitter->SetEnabled(false);
  layoutGroup->SetEnabled(false);
}
