#pragma once

#include <memory>

#include "campaign/model/campaign_save_data.h"
#include "engine/assets/asset.h"

class Campaign_Node;
struct Sprite;

// The path that a chapter's map draws between its nodes.
enum class ArenaType { Grassland = 0, Volcano = 1 };

// A chapter of the campaign: a row of nodes, played in order in one arena.
class Campaign_Config : public Asset {
 public:
  static constexpr int kMaxNodes = 10;

  // The key of its save record.
  std::string campaignName;
  bool isCampaign = true;
  std::vector<Campaign_Node*> nodes;
  int arenaIndex = 0;
  const Sprite* background = nullptr;
  ArenaType arenaType = ArenaType::Grassland;
  // Mirrors `nodes` for the balancing tables.
  std::vector<std::string> nodesNames;
  std::shared_ptr<CampaignConfigSaveData> SaveData;

  // The stars won on all of its nodes, and the most there are to win.
  int Progress() const;
  int TotalProgress() const;

  // For the balancing tool.
  void UpdateNodeName();
  void SetChapterNodes(std::vector<Campaign_Node*> newNodes) { nodes = std::move(newNodes); }
  void SetChapterBackground(const Sprite* newBackground) { background = newBackground; }
  void SetChapterData(const Campaign_Config& other);

  void OnLoad() override;
};
