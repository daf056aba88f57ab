/*
 * Registers the fields of graphics and sorting groups for reflection.
 */
#include "engine/render/graphic.h"

#include "engine/assets/reflect.h"

REGISTER(Graphic) { FIELDS(color, order, grey, additive, raycastTarget); }
REGISTER(SortingGroup) { FIELDS(order, sortByY); }
