/*
 * Fills the visual pieces of a dragon's card from its type and saved progress, for the screens
 * that show one. ReadValue gathers the pieces either from an explicit list or by finding named
 * children of a card object. The Show methods then write only to the pieces that are present, so
 * one set of code serves full cards and reduced ones. ShowCard builds on ShowType and
 * ShowRankStars, while experience is drawn separately.
 */
#include "collection/ui/unit_card_objects.h"

#include "collection/cards_upgrade_config.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "engine/engine.h"

REGISTER(UnitCardObjects) {
  FIELDS(unitName, unitLevel, unitCount, unitPower, starFilled, stars, upgradeIcon, cardCountInfo, brackground,
         unitIcon, unitCountBar, elementIcon, backgroundColor, backgroundSecondColor);
}

void ReadValue(UnitCardObjects& field, const Value& value, ReadContext& context) {
  // A value that is not text lists the fields one by one and is read through the registered type.
  // Text names a card object, whose children are looked up below.
  if (!value.IsText()) return TypeInfo::Of(typeid(field)).Read(&field, value, context);

  Ref<SceneObject> card;
  ReadValue(card, value, context);
  // A full card keeps its picture in a Face child. Without that child, the object is taken to be
  // the face itself.
  const Ref<SceneObject> face = card->Find("Face") ? card->Find("Face") : card;
  // Rejects a wrong object with a readable error, before the lookups below dereference children it
  // does not have.
  if (!face->Find("Portrait")) value.Fail("expected a dragon's card");
  field.unitName = face->Find("Name")->GetComponent<Label>();
  field.unitLevel = face->Find("LevelBadge/Level")->GetComponent<Label>();
  field.unitPower = face->Find("PowerRow/Power")->GetComponent<Label>();
  field.starFilled = &Sprite::Get("icons/star");
  field.stars = face->Find("Stars")->GetComponentsInChildren<Image>(true);
  field.brackground = face->Find("Scene")->GetComponent<Image>();
  field.unitIcon = face->Find("Portrait")->GetComponent<Image>();
  field.elementIcon = face->Find("Element")->GetComponent<Image>();
  field.backgroundColor = face->Find("Back")->GetComponent<Image>();
  field.backgroundSecondColor = face->Find("Rarity")->GetComponent<Image>();
  // The bar belongs to the card and not to the face. Without it these three pieces stay empty,
  // which the experience methods accept, but UIUnitItem needs the upgrade icon.
  if (const Ref<SceneObject> bar = card->Find("Experience")) {
    field.unitCount = bar->Find("Text")->GetComponent<Label>();
    field.unitCountBar = bar->Find("Fill")->GetComponent<Image>();
    field.upgradeIcon = bar->Find("Ready");
  }
}

void UnitCardObjects::ShowType(const UnitItemData& type) const {
  if (unitName) unitName->text = type.name;
  if (unitIcon) unitIcon->sprite = type.unitData->Portrait();
  if (brackground) brackground->sprite = type.background;
  if (elementIcon) elementIcon->sprite = type.elementIcon;
  if (backgroundColor) backgroundColor->color = type.inventoryBackgroundColor;
  if (backgroundSecondColor) backgroundSecondColor->sprite = type.graphics;
}

void UnitCardObjects::ShowCard(const UnitItemData& type, const UnitSaveData& progress,
                               const CardUpgradeData& settings) const {
  ShowType(type);
  // Saved levels count from the category's starting level, so a saved 3 with a starting level of 5
  // is shown as 8.
  if (unitLevel) unitLevel->SetNumber(progress.level + settings.startingLevel);
  if (unitPower) unitPower->SetNumber(type.Power(progress));
  ShowRankStars(stars, starFilled, progress.rank, settings.maxRank);
}

void UnitCardObjects::ShowExperience(const UnitSaveData& progress, const CardRankData& row,
                                     const char* separator) const {
  // An empty result means that there is no next level to gather experience for.
  const std::optional<int> needed = row.XpToLeave(progress.level);
  if (unitCount) unitCount->text = needed ? fmt::format("{}{}{}", progress.xp, separator, *needed) : "Max.";
}

void UnitCardObjects::ShowExperienceBar(const UnitSaveData& progress, const CardRankData& row, Color ready,
                                        Color notReady) const {
  if (!unitCountBar) return;
  unitCountBar->SetFill(row.ProgressOf(progress.level, progress.xp));
  // The colour tells whether the experience suffices for the next level, by the same test that
  // UIUnitItem uses for its upgrade button text.
  unitCountBar->color = row.HasXpToLeave(progress.level, progress.xp) ? ready : notReady;
}

void ShowRankStars(const std::vector<Ref<Image>>& stars, const Sprite* filled, int rank, int maxRank) {
  for (int i = 0; i < Count(stars); ++i) {
    // Ranks count from zero and both limits are inclusive. With five stars, rank 1 and maxRank 3,
    // stars 0 to 3 are shown, 0 and 1 are filled, and star 4 is hidden.
    stars[i]->object->SetActive(i <= maxRank);
    // Clearing the override brings back the unfilled sprite, so a reused card does not keep stars
    // from a higher rank.
    stars[i]->overrideSprite = i <= rank ? filled : nullptr;
  }
}
