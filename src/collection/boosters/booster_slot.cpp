/*
 * Copies a booster's name and picture into the slot's widgets, with noBoosterText for an empty
 * name; a null booster leaves them as they were.
 */
#include "collection/boosters/booster_slot.h"

#include "board/boosters/booster_item_data.h"
#include "engine/engine.h"

REGISTER(BoosterSlot) { FIELDS(boosterName, boosterIcon, noBoosterText); }

void BoosterSlot::SetData(BoosterItemData* item) {
  booster = item;
  UpdateUI();
}

void BoosterSlot::UpdateUI() {
  if (!booster) return;
  boosterName->text = booster->name.empty() ? noBoosterText : booster->name;
  boosterIcon->sprite = booster->graphics;
}
