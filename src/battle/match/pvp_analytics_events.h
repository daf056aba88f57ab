/*
 * Carries the facts of a match from its start to its result in plain event structs. The start
 * event holds the cards of both sides, and the result is split into levels and cards, statistics,
 * and the state of the boosters. The match ID appears in each of them, so the separate events can
 * be joined again.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/sides/side_analytics_events.h"
#include "engine/base/containers.h"

class BoosterInventory;
class Card;
class PlayerManager;
class Unit;

// What the director of a PvP match tells analytics.

struct PVP_MATCH_START : GameEvent {
  using Cards = std::vector<std::shared_ptr<Card>>;

  // The lists are taken by value and moved in, so the event has its own, but the Card objects
  // inside stay shared.
  PVP_MATCH_START(Cards playerUnits, Cards opponentUnits, std::string matchID, int availableAttackPods)
      : matchID(std::move(matchID)),
        playerUnits(std::move(playerUnits)),
        opponentUnits(std::move(opponentUnits)),
        availableAttackPods(availableAttackPods) {}

  std::string matchID;
  Cards playerUnits;
  Cards opponentUnits;
  int availableAttackPods = 0;
};

// A free summon from a taken cell.
struct PVP_BOOSTER_UNIT_SWAP : BoosterReport {
  // `cellsHeld` includes the one just tapped.
  PVP_BOOSTER_UNIT_SWAP(std::string matchID, BoosterItemData* boosterData, Unit* selectedUnit, int boosterUseCount,
                        int cellsHeld);

  Unit* selectedUnit = nullptr;
  // Which of the booster's free summons this is, from 1.
  int unitCount = 0;
};

struct PVP_MATCH_COMPLETED : GameEvent {
  using Cards = std::vector<std::shared_ptr<Card>>;
  using Levels = OrderedMap<Unit*, int>;

  PVP_MATCH_COMPLETED(bool win, Levels playerUnits, Levels opponentUnits, float time, int coins, int trophies,
                      std::string matchID, Levels playerCardsLevel, Levels opponentCardsLevel, Cards playerCards,
                      Cards opponentCards);

  std::string matchID;
  bool win = false;
  // Mana-upgrade levels.
  Levels playerUnits;
  Levels opponentUnits;
  // Filled from the sides' cardLevels, while the two maps above come from their towerLevels.
  Levels playerCardsLevel;
  Levels opponentCardsLevel;
  Cards playerCards;
  Cards opponentCards;
  int coins = 0;
  // A change, so it is negative after a loss to a rival with hearts left; 0 in a campaign match.
  int trophies = 0;
  float time = 0;
};

struct PVP_MATCH_STATS : GameEvent {
  PVP_MATCH_STATS(std::string matchID, Ref<PlayerManager> player, Ref<PlayerManager> opponent, bool hasWon,
                  int playerCastleHealth, int opponentCastleHealth, int availableAttackPods, int trophies, int coins,
                  float time);

  std::string matchID;
  // Handles to the sides themselves, so a later reader sees their current state, unlike the
  // numbers below.
  Ref<PlayerManager> player;
  Ref<PlayerManager> opponent;
  bool hasWon = false;
  // In hearts, which the director has already limited to between 0 and playerHealth.
  int playerCastleHealth = 0;
  int opponentCastleHealth = 0;
  int availableAttackPods = 0;
  int killedUnits = 0;
  int opponentKilledUnits = 0;
  int trophies = 0;
  int attackPodsUsed = 0;
  // Indexed like the side's attackPods; a slot without a pod stays 0.
  std::array<float, 5> attackPodsUsedTime{};
  float time = 0;
  int coins = 0;
};

struct PVP_BOOSTER_WALLET : GameEvent {
  PVP_BOOSTER_WALLET(std::string matchID, BoosterInventory* boosterInventory)
      : matchID(std::move(matchID)), boosterInventory(boosterInventory) {}

  std::string matchID;
  // Not owned, so the inventory must outlive the event.
  BoosterInventory* boosterInventory = nullptr;
};
