#pragma once

#include <string>
#include <vector>

inline constexpr int kDeckSize = 5;

struct Deck {
  // Card identities, by deck position.
  std::vector<std::string> dragonNames;
};

// The player's PvP decks, and which of them is taken into battle.
struct Deck_Data {
  explicit Deck_Data(int deckCount) : decks(deckCount) {}
  Deck_Data() = default;

  int selectedDeckIndex = 0;
  std::vector<Deck> decks;

  // Whether any deck holds the card.
  bool Contains(const std::string& id) const;
};

struct DeckSaveData {
  std::string name;
};
