#pragma once

#include <string>

#include "core/analytics/match_analytics_events.h"

class BoosterItemData;
class ProtoBooster;

// What the sides of a match tell analytics.

struct BoosterReport : GameEvent {
  BoosterReport(std::string matchID, BoosterItemData* boosterData, int boosterUseCount);

  std::string matchID;
  BoosterItemData* boosterData = nullptr;
  const ProtoBooster* boosterMechanic = nullptr;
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
