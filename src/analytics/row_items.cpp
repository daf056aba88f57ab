/*
 * Lays placed items out as one flat row and words the gains, arenas and boosters in it.
 */
#include "analytics/row_items.h"

#include "board/boosters/booster_item_data.h"
#include "campaign/ladder/ladder.h"
#include "engine/engine.h"

namespace Zarvix {
Texts Spread(const Items& items) {
  Texts spread;
  for (const Item& item : items) {
    // The row only grows, so items may come in any order: two texts at index 3 need a length of 5.
    // Where items overlap, the later one wins.
    spread.resize(std::max(spread.size(), item.index + item.texts.size()));
    std::ranges::copy(item.texts, spread.begin() + item.index);
  }
  return spread;
}

std::string SourceOf(int amount) { return amount > 0 ? Piped("Source", amount) : ""; }

std::string ArenaNameAt(const ProgressionSystem& ladder, int arena) {
  return HasIndex(ladder.brackets, arena) ? ladder.brackets[arena].name : "";
}

std::string BoosterText(const BoosterItemData* booster) {
  return booster ? Piped(booster->name, booster->category) : "";
}
}  // namespace Zarvix
