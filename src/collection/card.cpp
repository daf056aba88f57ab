/*
 * Keeps the saved progress of a dragon and ties it to a card's identity. The setters store a value
 * and then call its listeners, even when the value is the same as before. A card and its record
 * share one ID, made when the card is constructed around the record.
 */
#include "collection/card.h"

#include "collection/unit_item_data.h"
#include "engine/engine.h"

REGISTER(UnitSaveData, InventoryItemSaveData) {
  FIELDS(id, level, rankLevels, totalLevel, unlocked, xp, rank, aaRank, baseStats);
}
REGISTER(Card) { FIELDS(ID, itemDataIndex, isInADeck, name, SavedData); }

UnitSaveData::UnitSaveData(std::string name, int quantity, int level, bool unlocked, int xp, UnitStats baseStats)
    : InventoryItemSaveData(std::move(name), quantity),
      level(level),
      unlocked(unlocked),
      xp(xp),
      baseStats(std::move(baseStats)) {}

void UnitSaveData::SetLevel(int value) {
  level = value;
  OnLevelChanged();
}

void UnitSaveData::SetXP(int value) {
  xp = value;
  OnXPChanged();
}

void UnitSaveData::SetRank(int value) {
  rank = value;
  OnRankChanged();
}

Card::Card(int itemDataIndex, std::shared_ptr<UnitSaveData> progress) : itemDataIndex(itemDataIndex) {
  name = progress->name;
  // The first letter of the name followed by a new GUID, so "Ember" gives an ID that starts with
  // E.
  ID = name.substr(0, 1) + NewGuid();
  progress->id = ID;
  // Moved last, because the lines above still reach the record through progress.
  SavedData = std::move(progress);
}

std::shared_ptr<Card> Card::Create(const UnitItemData& type, int itemDataIndex, int level) {
  UnitStats stats;
  stats.SetData(type.stats);
  return std::make_shared<Card>(itemDataIndex, std::make_shared<UnitSaveData>(type.name, 1, level, true, 0, stats));
}

int Card::GetHashCode() const {
  // The arithmetic is unsigned so that it wraps, where signed overflow would be undefined. Equal
  // cards get equal hashes, as operator== compares the same two strings. The result should not be
  // saved, since std::hash may differ between runs.
  constexpr uint32_t kFactor = static_cast<uint32_t>(-1521134295);
  constexpr uint32_t kSeed = 1986658710;
  const auto hash = [](const std::string& text) { return static_cast<uint32_t>(std::hash<std::string>()(text)); };
  return static_cast<int>(hash(name) * kFactor + kSeed + hash(ID));
}
