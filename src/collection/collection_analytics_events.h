/*
 * Defines the events that report what the player does with cards and boosters. Each is a plain
 * record filled by its constructor and passed to listeners through the event manager. Units,
 * boosters and the config are carried as raw pointers that the event does not own, while cards are
 * held by shared pointer.
 */
#pragma once

#include "collection/cards_upgrade_config.h"
#include "collection/unit_item_data.h"
#include "core/events/event_manager.h"

class BoosterItemData;

struct INVENTORY_CLICK : GameEvent {
  INVENTORY_CLICK(CardsUpgradeConfig* upgradeConfig, int unlockedCardsNumber)
      : upgradeConfig(upgradeConfig), unlockedCardsNumber(unlockedCardsNumber) {}

  CardsUpgradeConfig* upgradeConfig;
  int unlockedCardsNumber;
};

// What a tap on a card reports. It reads the type's own record, not the card's.
struct UnitCardReport {
  // Reads SavedData at once, so the unit must have a record. The values are a snapshot and do not
  // follow later changes.
  UnitCardReport(UnitItemData* unit, const CardRankData& row)
      : selectedUnit(unit),
        unitLevel(unit->SavedData->level),
        isUpgradeAvailable(row.HasXpToLeave(unitLevel, unit->SavedData->xp)) {}

  UnitItemData* selectedUnit;
  // Must stay declared before isUpgradeAvailable: members are initialised in this order, and that
  // one is computed from unitLevel.
  int unitLevel;
  bool isUpgradeAvailable;
};

// Carries the same data as UNIT_CARD_INFO_CLICK, but as a type of its own, so that listeners can
// tell the two taps apart.
struct UNIT_CARD_SELECT : GameEvent, UnitCardReport {
  using UnitCardReport::UnitCardReport;
};

struct UNIT_CARD_INFO_CLICK : GameEvent, UnitCardReport {
  using UnitCardReport::UnitCardReport;
};

struct UNIT_CARD_SWAP : GameEvent {
  // The cards come old first, but the flags come new first. Both flags are bool, so the compiler
  // won't notice if they are swapped.
  UNIT_CARD_SWAP(UnitItemData* oldCard, UnitItemData* newCard, bool newCardUpgradeAvailable,
                 bool oldCardUpgradeAvailable)
      : oldCard(oldCard),
        newCard(newCard),
        newCardUpgradeAvailable(newCardUpgradeAvailable),
        oldCardUpgradeAvailable(oldCardUpgradeAvailable) {}

  UnitItemData* oldCard;
  UnitItemData* newCard;
  bool newCardUpgradeAvailable;
  bool oldCardUpgradeAvailable;
};

struct UNIT_LEVEL_UP : GameEvent {
  UNIT_LEVEL_UP(std::shared_ptr<Card> card, int upgradedLevel, CardList selectedCards)
      : card(std::move(card)), upgradedLevel(upgradedLevel), selectedCards(std::move(selectedCards)) {}

  // Shared ownership keeps this card and the trainers alive for listeners, even once the
  // collection has let go of them.
  std::shared_ptr<Card> card;
  int upgradedLevel;
  // The trainers that were given up.
  CardList selectedCards;
  // The constructor does not take the arena; both fields keep their defaults unless whoever raises
  // the event fills them in.
  int arenaNumber = 0;
  std::string arenaName;
};

struct UNIT_RANK_UP : GameEvent {
  UNIT_RANK_UP(std::shared_ptr<Card> card, int updatedRank, int rankUpCost)
      : card(std::move(card)), updatedRank(updatedRank), rankUpCost(rankUpCost) {}

  std::shared_ptr<Card> card;
  int updatedRank;
  int rankUpCost;
};

// The booster list also hears this, to follow a choice made elsewhere.
struct BOOSTER_CARD_SELECT : GameEvent {
  explicit BOOSTER_CARD_SELECT(BoosterItemData* boosterItem) : boosterItem(boosterItem) {}

  BoosterItemData* boosterItem;
};

struct BOOSTER_UNLOCK : GameEvent {
  explicit BOOSTER_UNLOCK(BoosterItemData* boosterItem) : boosterItem(boosterItem) {}

  BoosterItemData* boosterItem;
};
