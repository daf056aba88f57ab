/*
 * Registers the name and quantity that an item's save record holds.
 */
#include "board/inventory.h"

#include "engine/engine.h"

REGISTER(InventoryItemSaveData) { FIELDS(name, quantity); }
