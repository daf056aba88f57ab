/*
 * Works out what a kind of dragon is worth at a given level, and announces changes to the type's
 * own experience. Stats come from the card's progress and growth rows from the type; Power and
 * StatAt bring the two together through Grown.
 */
#include "collection/unit_item_data.h"

#include "collection/unit.h"
#include "core/sound/sound_events.h"
#include "engine/engine.h"

REGISTER(UnitItemData) {
  CSV_FIELDS(name);
  FIELDS(SavedData);
  CSV_FIELDS(category, element);
  FIELDS(unitData);
  CSV_FIELDS(backgroundColor, darkColor, inventoryBackgroundColor, unlockedByDefault, inDeckByDefault);
  FIELDS(attributes, graphics, unitImage, background, elementIcon, passiveIcon, activeIcon, stats);
}

const OrderedMap<AttributeType, UpgradeAttribute>& UnitItemData::GetAttributes() const {
  // The map is built on first use and then kept, so later edits to `attributes` do not show. If
  // two rows share an attribute, the later one wins.
  if (attributeMap.empty()) {
    for (const UpgradeAttribute& row : attributes) attributeMap[row.attributeType] = row;
  }
  return attributeMap;
}

float UnitItemData::Grown(AttributeType attribute, float stat, int level) const {
  return GetAttributes().at(attribute).GetAttrValue(stat, level);
}

float UnitItemData::StatAt(AttributeType attribute, const UnitSaveData& progress, int level) const {
  return Grown(attribute, progress.baseStats.Of(attribute).value_or(0), level);
}

int UnitItemData::Power(const UnitSaveData& progress) const {
  const auto stat = [&](AttributeType attribute) { return std::floor(StatAt(attribute, progress, progress.level)); };
  const UnitStats& base = progress.baseStats;
  // The average gain from critical hits: a chance of 20 with a multiplier of 2 gives 1 + 0.2 * 1 =
  // 1.2. Both enter as the card's base values, without growth by level.
  const float critFactor = 1 + base.critChance / 100 * (base.critMultiplier - 1);
  const float toughness = stat(AttributeType::DragonHealth) + stat(AttributeType::Defense);
  return ToInt(toughness + critFactor * stat(AttributeType::Damage) * base.fireRate);
}

void UnitItemData::SetExperience(int value) {
  // Both tests need the old experience, so they come before SetXP. OnUnlock listeners therefore
  // still see 0 in `SavedData`.
  if (value > SavedData->xp) Sounds::Play("CardAdded");
  if (SavedData->level == 0 && SavedData->xp == 0 && value > 0) OnUnlock();
  SavedData->SetXP(value);
  OnXPChanged();
}

void UnitItemData::SetColor(Color inner, Color border, const Sprite* backgroundSprite, const Sprite* icon) {
  backgroundColor = inner;
  darkColor = border;
  background = backgroundSprite;
  elementIcon = icon;
}
