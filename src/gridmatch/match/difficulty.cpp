/*
 * Chooses the row of a settings table that the getters then read. SetCurrentVariation searches by
 * trophies and matches, while SetCurrentSettings takes an index and raises OnSettingsChanged if
 * the table has it. GetCurrentSettingsIndex turns the choice back into an index.
 */
#include "gridmatch/match/difficulty.h"

#include "engine/engine.h"
#include "gridmatch/boosters/mini_boosters.h"

REGISTER_ENUM(FirstPlayer, You, Opponent, Random);
REGISTER(DifficultyManagerBase) {}
REGISTER(DifficultyManager, DifficultyManagerBase) {
  FIELDS(gridSize, noCustomers, maxNoItemsInOrders, gridPattern, turnTime, noRounds, levelSettingTag);
}
REGISTER(GameDifficultyManger::DifficultyVariationItem) {
  FIELDS(UseTrophyCount, UseMatchCount, TrophyRange, MatchRange, GridSize, TurnTime, NoRounds, MaxNoCustomers,
         LevelSettingsTag, FirstPlayer, CanBePlayedInMultiplayer, GridPattern, miniBoosterSettings);
}
REGISTER(GameDifficultyManger, DifficultyManagerBase) { FIELDS(difficultyVariation, currentVariationSettings); }

namespace {
// Ranges can share a border: with 0 to 10 and 10 to 20, a count of 10 fits only the second.
bool InRange(int count, Vec2 range) { return range.x <= count && count < range.y; }
}  // namespace

void GameDifficultyManger::SetCurrentVariation(int trophyCount, int matchCount) {
  auto& rows = difficultyVariation;
  if (rows.empty()) return;
  // The first fitting row wins, so the order of the table matters. Either criterion is enough.
  auto chosen = std::ranges::find_if(rows, [&](const DifficultyVariationItem* row) {
    return (row->UseMatchCount && InRange(matchCount, row->MatchRange)) ||
           (row->UseTrophyCount && InRange(trophyCount, row->TrophyRange));
  });
  if (chosen == rows.end()) {
    // A count of trophies beyond all ranges gets the last row. A negative one gets the first row
    // that ignores matches, and if there is none the current row stays.
    chosen = trophyCount < 0 ? std::ranges::find(rows, false, &DifficultyVariationItem::UseMatchCount) : rows.end() - 1;
  }
  if (chosen != rows.end()) currentVariationSettings = *chosen;
}

bool GameDifficultyManger::SetCurrentSettings(int index) {
  if (index < 0 || difficultyVariation.empty()) return false;
  if (index >= Count(difficultyVariation)) {
    currentVariationSettings = difficultyVariation.back();
    return false;
  }
  currentVariationSettings = difficultyVariation[index];
  OnSettingsChanged();
  return true;
}

int GameDifficultyManger::GetCurrentSettingsIndex() const {
  return IndexOf(difficultyVariation, currentVariationSettings);
}
