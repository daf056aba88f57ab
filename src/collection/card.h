#pragma once

#include "board/inventory.h"
#include "collection/unit_stats.h"
#include "engine/base/callback.h"

class UnitItemData;

// The progress of one owned dragon.
struct UnitSaveData : InventoryItemSaveData {
  UnitSaveData() = default;
  UnitSaveData(std::string name, int quantity, int level, bool unlocked, int xp, UnitStats baseStats);

  std::string id;
  // From 0, within the present rank.
  int level = 0;
  // Gathered in earlier ranks.
  int rankLevels = 0;
  // Saved, but never kept up: see TotalLevel.
  int totalLevel = 0;
  bool unlocked = false;
  int xp = 0;
  int rank = 0;
  // The rank of the active ability.
  int aaRank = 0;
  UnitStats baseStats;

  Callback<> OnXPChanged;
  Callback<> OnLevelChanged;
  Callback<> OnRankChanged;

  int TotalLevel() const { return level + rankLevels + 1; }
  std::array<Callback<>*, 3> Changes() { return {&OnXPChanged, &OnLevelChanged, &OnRankChanged}; }
  // These three also tell the listeners.
  void SetLevel(int value);
  void SetXP(int value);
  void SetRank(int value);
};

// One owned dragon. The player may have several of a type; decks name them by `ID`.
class Card : public InventoryItem<UnitSaveData, NamedRecord> {
 public:
  Card() = default;
  // Gives the card and its record a new identity.
  Card(int itemDataIndex, std::shared_ptr<UnitSaveData> progress);
  // A new card with the type's own stats. It belongs to no collection yet.
  static std::shared_ptr<Card> Create(const UnitItemData& type, int itemDataIndex, int level = 0);

  std::string ID;
  // The place of its type among the collection's items.
  int itemDataIndex = 0;
  // Saved, but never set: the decks know who is in them.
  bool isInADeck = false;

  const std::string& CardName() const { return SavedData->name; }
  bool operator==(const Card& other) const { return name == other.name && ID == other.ID; }
  int GetHashCode() const;
};

using CardList = std::vector<std::shared_ptr<Card>>;
