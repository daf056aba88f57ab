/*
 * Derives a chapter's star totals and its list of node names from its nodes, and copies the table
 * values from another chapter.
 */
#include "campaign/model/campaign_config.h"

#include "campaign/model/campaign_node.h"
#include "engine/engine.h"

REGISTER_ENUM(ArenaType, Grassland, Volcano);

REGISTER(Campaign_Config) {
  CSV_FIELDS(campaignName, isCampaign);
  FIELDS(nodes);
  CSV_FIELDS(arenaIndex);
  FIELDS(background);
  CSV_FIELDS(arenaType, nodesNames);
}

void Campaign_Config::OnLoad() {
  if (Count(nodes) > kMaxNodes) nodes.resize(kMaxNodes);
  nodesNames.clear();
  for (const Campaign_Node* node : nodes) nodesNames.push_back(node->nodeName);
}

int Campaign_Config::Progress() const {
  int stars = 0;
  // SaveData has to be bound first, as CampaignsContainer::SetCampaignData does. The clamp keeps
  // the sum within TotalProgress: a record of 5 stars counts as 3.
  for (const Campaign_Node* node : nodes) stars += Clamp(node->SaveData->winStars, 0, Campaign_Node::kMaxStars);
  return stars;
}

int Campaign_Config::TotalProgress() const { return Count(nodes) * Campaign_Node::kMaxStars; }

void Campaign_Config::UpdateNodeName() {
  // Numbering starts at 0, so a chapter named Forest gives Forest0, Forest1 and so on.
  for (int i = 0; i < Count(nodes); ++i) nodes[i]->nodeName = campaignName + std::to_string(i);
}

void Campaign_Config::SetChapterData(const Campaign_Config& other) {
  isCampaign = other.isCampaign;
  campaignName = other.campaignName;
  arenaIndex = other.arenaIndex;
  arenaType = other.arenaType;
  nodesNames = other.nodesNames;
}
