/*
 * Registers the canvas components for reflection; Mask has no fields to list.
 */
#include "engine/ui/canvas.h"

#include "engine/assets/reflect.h"

REGISTER(Canvas) {
  FIELDS(sortingOrder, overrideSorting, worldSpace);
  METHODS(SetEnabled);
}
REGISTER(CanvasGroup) { FIELDS(alpha, interactable, blocksRaycasts); }
REGISTER(Mask) {}
