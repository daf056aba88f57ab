#pragma once

#include <string>

#include "core/events/event_manager.h"

class BoosterItemData;
class ProtoBooster;

// What the sides of a match tell analytics.

struct PVP_UNIT_MERGE : GameEvent {
  PVP_UNIT_MERGE(std::string matchID, std::string unit1Index, std::string unit2Index, bool wasSuccessful,
                 std::string newUnitIndex)
      : matchID(std::move(matchID)),
        unit1Index(std::move(unit1Index)),
        unit2Index(std::move(unit2Index)),
        wasSuccessful(wasSuccessful),
        newUnitIndex(std::move(newUnitIndex)) {}

  std::string matchID;
  std::string unit1Index;
  std::string unit2Index;
  bool wasSuccessful = false;
  std::string newUnitIndex;
};

struct CMP_UNIT_MERGE : GameEvent {
  CMP_UNIT_MERGE(std::string matchID, std::string chapter, std::string node, std::string unit1Index,
                 std::string unit2Index, bool wasSuccessful, std::string newUnitIndex)
      : matchID(std::move(matchID)),
        chapter(std::move(chapter)),
        node(std::move(node)),
        unit1Index(std::move(unit1Index)),
        unit2Index(std::move(unit2Index)),
        wasSuccessful(wasSuccessful),
        newUnitIndex(std::move(newUnitIndex)) {}

  std::string matchID;
  std::string chapter;
  std::string node;
  std::string unit1Index;
  std::string unit2Index;
  bool wasSuccessful = false;
  std::string newUnitIndex;
};

struct PVP_UNIT_DESTROY : GameEvent {
  PVP_UNIT_DESTROY(std::string matchID, std::string unitID, bool opponentUnit, int manaReceived)
      : matchID(std::move(matchID)),
        unitID(std::move(unitID)),
        opponentUnit(opponentUnit),
        manaReceived(opponentUnit ? manaReceived : 0) {}

  std::string matchID;
  std::string unitID;
  bool opponentUnit = false;
  int manaReceived = 0;
};

struct CMP_UNIT_DESTROY : GameEvent {
  CMP_UNIT_DESTROY(std::string matchID, std::string chapter, std::string node, std::string unitID)
      : matchID(std::move(matchID)), chapter(std::move(chapter)), node(std::move(node)), unitID(std::move(unitID)) {}

  std::string matchID;
  std::string chapter;
  std::string node;
  std::string unitID;
};

struct PVP_UNIT_UPGRADE : GameEvent {
  PVP_UNIT_UPGRADE(std::string matchID, std::string unitID, int level, int upgradeCost, int manaAvailable,
                   bool wasSuccessful)
      : matchID(std::move(matchID)),
        unitID(std::move(unitID)),
        level(level),
        upgradeCost(upgradeCost),
        manaAvailable(manaAvailable),
        wasSuccessful(wasSuccessful) {}

  std::string matchID;
  std::string unitID;
  int level = 0;
  int upgradeCost = 0;
  int manaAvailable = 0;
  bool wasSuccessful = false;
};

struct CMP_UNIT_UPGRADE : GameEvent {
  CMP_UNIT_UPGRADE(std::string matchID, std::string chapter, std::string node, std::string unitID, int level,
                   int upgradeCost, int manaAvailable, bool wasSuccessful)
      : matchID(std::move(matchID)),
        chapter(std::move(chapter)),
        node(std::move(node)),
        unitID(std::move(unitID)),
        level(level),
        upgradeCost(upgradeCost),
        manaAvailable(manaAvailable),
        wasSuccessful(wasSuccessful) {}

  std::string matchID;
  std::string chapter;
  std::string node;
  std::string unitID;
  int level = 0;
  int upgradeCost = 0;
  int manaAvailable = 0;
  bool wasSuccessful = false;
};

struct PVP_AA_ACTIVE : GameEvent {
  PVP_AA_ACTIVE(std::string matchID, std::string unitID) : matchID(std::move(matchID)), unitID(std::move(unitID)) {}

  std::string matchID;
  std::string unitID;
};

struct CMP_AA_ACTIVE : GameEvent {
  CMP_AA_ACTIVE(std::string matchID, std::string unitID) : matchID(std::move(matchID)), unitID(std::move(unitID)) {}

  std::string matchID;
  std::string unitID;
};

struct BoosterReport : GameEvent {
  BoosterReport(std::string matchID, BoosterItemData* boosterData, int boosterUseCount);

  std::string matchID;
  BoosterItemData* boosterData = nullptr;
  ProtoBooster* boosterMechanic = nullptr;
  int boosterUseCount = 0;
};

struct PVP_BOOSTER_ACTIVE : BoosterReport {
  using BoosterReport::BoosterReport;
};

struct PVP_BOOSTER_USE : BoosterReport {
  using BoosterReport::BoosterReport;
};

// Where the running campaign match is played; empty when nothing is selected.
std::string SelectedChapterName();
std::string SelectedNodeName();
