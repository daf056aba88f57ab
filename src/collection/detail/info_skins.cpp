/*
 * Dresses the detail screen for one element. SetRarityColors finds the sprite pack whose name
 * equals the element's enumerator name, remembers it in selectedSpritePack, and paints each group
 * of images and texts through the small setters below. The remembered pack is also read when the
 * ability rows are built, so the colours have to be set before those rows.
 */
#include "collection/detail/info_skins.h"

#include "collection/detail/ui_unit_info.h"
#include "engine/engine.h"

REGISTER(InfoRarityImages) {
  FIELDS(background, headers, infoBox, infoStat, paginationBackground, paginationDotDisabled, paginationDotEnabled,
         border, alignmentImage, texts);
}
REGISTER(InfoSpritePack) {
  FIELDS(Name, background, headerSprite, infoBox, infoStat, paginationDot, alignmentSprite, borderColor,
         backgroundColor, textColor, paginationBackgroundColor, paginationDotDisabledColor, unitIconVFX);
}

void UIUnitInfo::SetRarityColors(UnitElement element) {
  const std::string elementName = EnumName(element);
  for (const InfoSpritePack& pack : infoSpritePacks) {
    // Points into infoSpritePacks, so that vector must not be resized while the pointer is in use.
    if (pack.Name == elementName) selectedSpritePack = &pack;
    // The loop runs on after a match, because the effects of the remaining packs still have to be
    // switched off.
    pack.unitIconVFX->SetActive(pack.Name == elementName);
  }
  if (!selectedSpritePack) return Log::Error("No sprite pack with name {} found", elementName);

  const InfoSpritePack& pack = *selectedSpritePack;
  const InfoRarityImages& images = infoRarityImages;
  SetRaritySprites(images.background, pack.backgroundColor);
  SetRaritySprites(images.alignmentImage, pack.alignmentSprite);
  SetRaritySprites(images.headers, pack.headerSprite);
  SetRaritySprites(images.infoBox, pack.infoBox);
  SetRaritySprites(images.infoStat, pack.infoStat);
  SetRaritySprites(images.paginationDotEnabled, pack.paginationDot);
  SetRaritySprites(images.paginationBackground, pack.paginationBackgroundColor);
  SetRaritySprites(images.paginationDotDisabled, pack.paginationDotDisabledColor);
  SetRaritySprites(images.border, pack.borderColor);
  SetRarityTexts(images.texts, pack.textColor);
}

// The type of the second argument picks the overload: a colour tints the images and leaves their
// sprites, a sprite pointer swaps the picture and leaves the tint.
void UIUnitInfo::SetRaritySprites(const std::vector<Ref<Image>>& images, Color color) {
  for (const Ref<Image>& image : images) image->color = color;
}

void UIUnitInfo::SetRaritySprites(const std::vector<Ref<Image>>& images, const Sprite* sprite) {
  for (const Ref<Image>& image : images) image->sprite = sprite;
}

void UIUnitInfo::SetRarityTexts(const std::vector<Ref<Label>>& labels, Color color) {
  for (const Ref<Label>& label : labels) label->color = color;
}
