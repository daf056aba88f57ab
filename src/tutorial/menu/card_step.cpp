/*
 * Picks cards from the selection screen's list and guides the player to one; a search that finds
 * nothing yields null, which GuideToCard() turns into giving up.
 */
#include "tutorial/menu/card_step.h"

#include "collection/ui/ui_unit_item.h"
#include "collection/ui/ui_units_selection_screen.h"
#include "engine/engine.h"

REGISTER(CardStep, MaskedStep) { FIELDS(selectionScreen); }

std::vector<Ref<UIUnitItem>> CardStep::Cards(const Filter& filter) const {
  std::vector<Ref<UIUnitItem>> cards = selectionScreen->unitsInstantiated;
  std::erase_if(cards, [&](const Ref<UIUnitItem>& card) { return !filter(*card); });
  return cards;
}

Ref<UIUnitItem> CardStep::FirstCard(const Filter& filter) const {
  const std::vector<Ref<UIUnitItem>> cards = Cards(filter);
  return cards.empty() ? nullptr : cards.front();
}

bool CardStep::GuideToCard(Ref<UIUnitItem> card, Action reaction) {
  if (!card) {
    GiveUp("no dragon fits");
    return false;
  }
  // Scrolls first, so that the card is in view when the guide points at it.
  selectionScreen->CenterOnItem(card->object);
  return Guide(card->cardButton, std::move(reaction), card->object);
}
