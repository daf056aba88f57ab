/*
 * Gives items an id when they load and deals random units to cells.
 */
#include "board/grid/ingredient_data.h"

#include "engine/engine.h"

REGISTER(IngredientData) {
  FIELDS(id, category, goesInPreparator, gridIcon, gridPremiumIcon, defaultIcons, preparedIcons, overPreparedIcons,
         premiumIcons, preparedPremiumIcons, overPreparedPremiumIcons, preparationTime, overPreparationTime,
         defaultScore, premiumScore, time, preparingSoundID, preparedSoundID, overPreparedSoundID);
}

void IngredientData::OnLoad() {
  if (id != 0) return;
  const std::hash<std::string> ofText;
  const std::hash<float> ofNumber;
  const auto ofSprite = [&](const Sprite* sprite) { return sprite ? ofText(sprite->name) : 0; };
  // Category and scores are left out, so items that differ only there share an id. std::hash may
  // differ between standard libraries, so a derived id can change from one platform to another.
  id = static_cast<int>(ofSprite(gridIcon) + ofSprite(gridPremiumIcon) + ofText(goesInPreparator) +
                        ofNumber(preparationTime) + ofNumber(time));
}

// The cell is ignored, so its place and owner do not affect the deal.
IngredientData* UnitFactory::GenerateIngredient(Ref<GridCell>) { return units.at(Random::Range(0, Count(units))); }
