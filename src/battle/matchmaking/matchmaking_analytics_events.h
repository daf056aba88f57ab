/*
 * Event records for the two ways a search can end, cancelled or completed. Each takes its match id
 * by value and moves it into place.
 */
#pragma once

#include <string>

#include "core/events/event_manager.h"

class Wallet;

struct PVP_MATCH_MAKING_CANCEL : GameEvent {
  PVP_MATCH_MAKING_CANCEL(std::string matchID, int trophyCount, float startedTime)
      : matchID(std::move(matchID)), TrophyCount(trophyCount), StartedTime(startedTime) {}

  std::string matchID;
  int TrophyCount;
  // Seconds since the search began.
  float StartedTime;
};

// Carries the online data of both seats.
struct PVP_MATCHMAKING_COMPLETE : GameEvent {
  PVP_MATCHMAKING_COMPLETE(const Wallet* player, const Wallet* opponent, float duration, std::string matchID)
      : matchID(std::move(matchID)), duration(duration), player(player), opponent(opponent) {}

  std::string matchID;
  float duration;
  // Neither wallet is owned by the event, so a listener that keeps it for later depends on their
  // owners.
  const Wallet* player;
  const Wallet* opponent;
};
