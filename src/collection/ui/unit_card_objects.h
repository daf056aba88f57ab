#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

class Image;
class Label;
class SceneObject;
class UnitItemData;
class Value;
struct CardRankData;
struct CardUpgradeData;
struct ReadContext;
struct Sprite;
struct UnitSaveData;

// The pieces of a dragon's card, wherever one is shown. A card may leave any of them out.
struct UnitCardObjects {
  Ref<Label> unitName;
  Ref<Label> unitLevel;
  Ref<Label> unitCount;
  Ref<Label> unitPower;
  const Sprite* starFilled = nullptr;
  // One a rank, authored unfilled.
  std::vector<Ref<Image>> stars;
  Ref<SceneObject> upgradeIcon;
  Ref<SceneObject> cardCountInfo;
  // Takes the element's background.
  Ref<Image> brackground;
  Ref<Image> unitIcon;
  Ref<Image> unitCountBar;
  Ref<Image> elementIcon;
  // Tinted with the type's colour in the collection.
  Ref<Image> backgroundColor;
  // Takes the rarity frame.
  Ref<Image> backgroundSecondColor;

  // Name, portrait, element and rarity.
  void ShowType(const UnitItemData& type) const;
  // The type, and the card's level, power and stars.
  void ShowCard(const UnitItemData& type, const UnitSaveData& progress, const CardUpgradeData& settings) const;
  // "30 / 100" with the given separator, or "Max.".
  void ShowExperience(const UnitSaveData& progress, const CardRankData& row, const char* separator) const;
  void ShowExperienceBar(const UnitSaveData& progress, const CardRankData& row, Color ready, Color notReady) const;
};

// Content lists the pieces, or just names an object made from collection/card or collection/card_face.
void ReadValue(UnitCardObjects& field, const Value& value, ReadContext& context);

// Shows stars 0 to `maxRank` and fills those up to `rank`.
void ShowRankStars(const std::vector<Ref<Image>>& stars, const Sprite* filled, int rank, int maxRank);
