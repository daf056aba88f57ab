#pragma once

#include "board/match_flow_events.h"

// The match is over and its result can be shown. The gains are credited later, in the menu.
struct ShowEndScreen_Event : GameEvent {
  ShowEndScreen_Event(bool playerWin, int trophies, int coins, bool skipRewardsPanel = false)
      : playerWin(playerWin), trophies(trophies), coins(coins), skipRewardsPanel(skipRewardsPanel) {}

  bool playerWin = false;
  int trophies = 0;
  int coins = 0;
  bool skipRewardsPanel = false;
};

// Asks both sides to refresh their mana displays.
struct UpdatePlayerTexts_Event : GameEvent {};

struct StartCampaign_Event : GameEvent {};

struct InitMatch_Event : GameEvent {
  InitMatch_Event(bool isOnlineMatch, bool isMasterClient) : onlineMatch(isOnlineMatch), masterClient(isMasterClient) {}

  bool onlineMatch = false;
  bool masterClient = false;
};

struct MatchUI_Events : GameEvent {};
