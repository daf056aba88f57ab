#pragma once

#include <filesystem>
#include <vector>

#include "campaign/model/campaign_config.h"
#include "campaign/model/campaign_node.h"
#include "campaign/model/opponent_boss.h"
#include "collection/unit_stats.h"

class Ability;
class ActiveAbility;
class CampaignsContainer;
class MatchConfig;
class MatchConfigContainer;
class Unit;
class UnitsInventory;

// The balancing tool: writes the numbers of dragons, abilities, the campaign and the matches as tables for a
// spreadsheet, and takes five of them back into the assets and their files. It never adds or removes an asset.
class CSVObjectsContainer {
 public:
  // Gathers the assets that are loaded.
  CSVObjectsContainer();

  // Both log what stops them and return false. The tables imported before that one stay imported.
  bool SaveData(const std::filesystem::path& directory);
  bool LoadData(const std::filesystem::path& directory);

  UnitsInventory* inventory = nullptr;
  CampaignsContainer* campaignsContainer = nullptr;
  MatchConfigContainer* matchConfigContainer = nullptr;
  std::vector<Unit*> units;
  std::vector<UnitStats> stats;
  std::vector<Ability*> abilities;
  std::vector<ActiveAbility*> activeAbilities;
  // The rows last imported.
  std::vector<Campaign_Config> campaignChapters;
  std::vector<Campaign_Node> campaignNodes;
  std::vector<OpponentBoss> campaignBosses;
  std::vector<UpgradeAttribute> attributes;

 private:
  // The arenas', then the campaign nodes'.
  std::vector<MatchConfig*> MatchConfigs() const;
  void ApplyNode(Campaign_Node& node, const Campaign_Node& row) const;
  void ApplyChapter(Campaign_Config& chapter, const Campaign_Config& row) const;
};
