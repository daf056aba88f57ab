#pragma once

#include <memory>

#include "campaign/model/campaign_save_data.h"
#include "engine/assets/asset.h"
#include "engine/base/containers.h"

class Campaign_Config;
class Campaign_Node;
class OpponentBoss;
struct Sprite;

// The whole campaign: every chapter, node and boss.
class CampaignsContainer : public Asset {
 public:
  std::vector<Campaign_Config*> campaigns;
  std::vector<Campaign_Node*> nodes;
  std::vector<OpponentBoss*> bosses;
  // Chapter maps, by arena.
  std::vector<const Sprite*> backgrounds;

  // Binds every chapter and node to its record in the save's lists, adding those that are missing.
  void SetCampaignData(std::vector<std::shared_ptr<CampaignConfigSaveData>>& chapterRecords,
                       std::vector<std::shared_ptr<CampaignNodeSaveData>>& nodeRecords);

  const OrderedMap<std::string, Campaign_Config*>& CampaignDictionary();
  const OrderedMap<std::string, Campaign_Node*>& NodesDictionary();

 private:
  OrderedMap<std::string, Campaign_Config*> campaignDictionary;
  OrderedMap<std::string, Campaign_Node*> nodesDictionary;
};
