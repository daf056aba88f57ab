/*
 * Looks for a card identity through the player's decks, stopping at the first that holds it.
 */
#include "collection/deck_data.h"

#include "engine/engine.h"

REGISTER(Deck) { FIELDS(dragonNames); }
REGISTER(Deck_Data) { FIELDS(selectedDeckIndex, decks); }
REGISTER(DeckSaveData) { FIELDS(name); }

bool Deck_Data::Contains(const std::string& id) const {
  // The leading :: is needed because the member function hides the free one of the same name.
  return std::ranges::any_of(decks, [&](const Deck& deck) { return ::Contains(deck.dragonNames, id); });
}
