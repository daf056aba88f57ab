#pragma once

#include "collection/card.h"
#include "engine/base/containers.h"
#include "engine/base/math.h"

class Unit;
struct Sprite;

// One kind of dragon: its rarity, element, looks, base stats and growth. Its `SavedData` belongs to
// no card.
class UnitItemData : public InventoryItem<UnitSaveData> {
 public:
  UnitCategory category = UnitCategory::Common;
  UnitElement element = UnitElement::Fire;
  Unit* unitData = nullptr;
  // The card's inner colour, its border, and its colour in the collection.
  Color backgroundColor;
  Color darkColor;
  Color inventoryBackgroundColor;
  bool unlockedByDefault = false;
  bool inDeckByDefault = false;
  std::vector<UpgradeAttribute> attributes;
  // The rarity frame.
  const Sprite* graphics = nullptr;
  const Sprite* unitImage = nullptr;
  const Sprite* background = nullptr;
  const Sprite* elementIcon = nullptr;
  // For the ability pages of the detail screen.
  const Sprite* passiveIcon = nullptr;
  const Sprite* activeIcon = nullptr;
  UnitStats stats;

  Callback<> OnXPChanged;
  Callback<> OnUnlock;

  // The growth rows by attribute.
  const OrderedMap<AttributeType, UpgradeAttribute>& GetAttributes() const;
  // What `stat` has grown to at a level. Throws when the type has no such row.
  float Grown(AttributeType attribute, float stat, int level) const;
  // One of a card's own five stats, grown to a level.
  float StatAt(AttributeType attribute, const UnitSaveData& progress, int level) const;
  // The one number that sums up a card of this type.
  int Power(const UnitSaveData& progress) const;

  int Experience() const { return SavedData->xp; }
  void SetExperience(int value);

  void SetColor(Color inner, Color border, const Sprite* backgroundSprite, const Sprite* icon);
  void SetRaritySprite(const Sprite* sprite) { graphics = sprite; }
  void SetElementSprite(const Sprite* sprite) { elementIcon = sprite; }

 private:
  mutable OrderedMap<AttributeType, UpgradeAttribute> attributeMap;
};
