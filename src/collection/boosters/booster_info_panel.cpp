/*
 * Makes an entry for each named booster once, when the panel starts. Showing and hiding the panel
 * afterwards does not rebuild the entries.
 */
#include "collection/boosters/booster_info_panel.h"

#include "battle/boosters/proto_booster.h"
#include "board/boosters/booster_inventory.h"
#include "engine/engine.h"

REGISTER(BoosterInfo) { FIELDS(boosterIcon, boosterName, convertedCellsText, durationText); }
REGISTER(BoosterInfoPanel) {
  FIELDS(boosterInventory, infoTemplate, boosterInfoContainer);
  METHODS(ShowPanel, HidePanel);
}

void BoosterInfo::Init(const BoosterItemData& item) {
  // The cell count and the duration are read from the mechanic's template itself, so no booster
  // has to be instantiated to describe it.
  const Template<ProtoBooster> mechanic(item.mechanic);
  boosterIcon->sprite = item.graphics;
  boosterName->text = item.name;
  convertedCellsText->SetNumber(mechanic->noOfCells);
  durationText->text = Text::Number(mechanic->duration) + " Sec.";
}

void BoosterInfoPanel::OnStart() {
  for (const BoosterItemData* item : boosterInventory->items) {
    if (!item->name.empty()) Instantiate(infoTemplate, boosterInfoContainer)->Init(*item);
  }
}
