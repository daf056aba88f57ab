/*
 * Builds the analytics events of a match from what the director hands over. Most values are simply
 * taken into the event, but the unit swap works out the place of a summon in its series, and the
 * match statistics gather kills and attack pod use from the sides. These derived numbers are fixed
 * when the event is made.
 */
#include "battle/match/pvp_analytics_events.h"

#include "battle/boosters/proto_booster.h"
#include "battle/sides/player_manager.h"
#include "battle/towers/tower_pod.h"
#include "engine/engine.h"

// With 3 cells in the booster, holding 3 gives summon 1 and holding 1 gives summon 3.
PVP_BOOSTER_UNIT_SWAP::PVP_BOOSTER_UNIT_SWAP(std::string matchID, BoosterItemData* boosterData, Unit* selectedUnit,
                                             int boosterUseCount, int cellsHeld)
    : BoosterReport(std::move(matchID), boosterData, boosterUseCount),
      selectedUnit(selectedUnit),
      unitCount(boosterMechanic->noOfCells - cellsHeld + 1) {}

PVP_MATCH_COMPLETED::PVP_MATCH_COMPLETED(bool win, Levels playerUnits, Levels opponentUnits, float time, int coins,
                                         int trophies, std::string matchID, Levels playerCardsLevel,
                                         Levels opponentCardsLevel, Cards playerCards, Cards opponentCards)
    : matchID(std::move(matchID)),
      win(win),
      playerUnits(std::move(playerUnits)),
      opponentUnits(std::move(opponentUnits)),
      playerCardsLevel(std::move(playerCardsLevel)),
      opponentCardsLevel(std::move(opponentCardsLevel)),
      playerCards(std::move(playerCards)),
      opponentCards(std::move(opponentCards)),
      coins(coins),
      trophies(trophies),
      time(time) {}

// Neither side may be null, as their kill counts are read here.
PVP_MATCH_STATS::PVP_MATCH_STATS(std::string matchID, Ref<PlayerManager> player, Ref<PlayerManager> opponent,
                                 bool hasWon, int playerCastleHealth, int opponentCastleHealth, int availableAttackPods,
                                 int trophies, int coins, float time)
    : matchID(std::move(matchID)),
      player(player),
      opponent(opponent),
      hasWon(hasWon),
      playerCastleHealth(playerCastleHealth),
      opponentCastleHealth(opponentCastleHealth),
      availableAttackPods(availableAttackPods),
      killedUnits(player->killedUnits),
      opponentKilledUnits(opponent->killedUnits),
      trophies(trophies),
      time(time),
      coins(coins) {
  // Stops at the shorter of the two lists, so pods past the fifth are neither timed nor counted. A
  // missing pod leaves 0 at its own index, which keeps the later ones in place.
  for (int i = 0; i < Count(attackPodsUsedTime) && i < Count(player->attackPods); ++i) {
    const Ref<TowerPod> pod = player->attackPods[i];
    if (!pod) continue;
    attackPodsUsedTime[i] = pod->usedTime;
    if (pod->used) ++attackPodsUsed;
  }
}
