/*
 * Plain data carriers for the start and the end of a campaign match, built on a shared base that
 * identifies the match. Each constructor takes its strings and containers by value and moves them
 * into the event, so a caller that passes temporaries pays for no copy.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/event_manager.h"
#include "engine/base/containers.h"

// Only pointers to these two are held here, so declaring them is enough.
class Card;
class Unit;

// Which campaign match an analytics event is about.
struct CampaignMatchEvent : GameEvent {
  CampaignMatchEvent(std::string matchID, std::string chapter, std::string node)
      : matchID(std::move(matchID)), chapter(std::move(chapter)), node(std::move(node)) {}

  std::string matchID;
  std::string chapter;
  std::string node;
};

struct CMP_MATCH_START : CampaignMatchEvent {
  CMP_MATCH_START(std::string matchID, std::string chapter, std::string node, int energyRequired,
                  std::vector<std::shared_ptr<Card>> cards, int attackPodsAvailable)
      : CampaignMatchEvent(std::move(matchID), std::move(chapter), std::move(node)),
        energyRequired(energyRequired),
        cards(std::move(cards)),
        attackPodsAvailable(attackPodsAvailable) {}

  int energyRequired = 0;
  std::vector<std::shared_ptr<Card>> cards;
  int attackPodsAvailable = 0;
};

struct CMP_MATCH_COMPLETE : CampaignMatchEvent {
  // The arguments are not in field order: time and remainingZombies come before playerCards here
  // but after it among the fields.
  CMP_MATCH_COMPLETE(std::string matchID, std::string chapter, std::string node, bool win,
                     OrderedMap<Unit*, int> playerUnits, OrderedMap<Unit*, int> playerCardsLevel, float time,
                     int remainingZombies, std::vector<std::shared_ptr<Card>> playerCards)
      : CampaignMatchEvent(std::move(matchID), std::move(chapter), std::move(node)),
        win(win),
        playerUnits(std::move(playerUnits)),
        playerCardsLevel(std::move(playerCardsLevel)),
        playerCards(std::move(playerCards)),
        time(time),
        remainingZombies(remainingZombies) {}

  bool win = false;
  // Mana upgrade levels.
  OrderedMap<Unit*, int> playerUnits;
  // Keyed by unit pointer like playerUnits, so an entry identifies a unit only while that unit
  // exists.
  OrderedMap<Unit*, int> playerCardsLevel;
  std::vector<std::shared_ptr<Card>> playerCards;
  float time = 0;
  int remainingZombies = 0;
};
