/*
 * Gathers what analytics events need to know about boosters and the campaign. Callers can pass
 * missing booster data or ask for names outside a campaign, and get a null mechanic or an empty
 * string.
 */
#include "battle/sides/side_analytics_events.h"

#include "battle/boosters/proto_booster.h"
#include "board/boosters/booster_item_data.h"
#include "campaign/campaign_manager.h"
#include "campaign/model/campaign_config.h"
#include "campaign/model/campaign_node.h"
#include "engine/engine.h"

BoosterReport::BoosterReport(std::string matchID, BoosterItemData* boosterData, int boosterUseCount)
    : matchID(std::move(matchID)), boosterData(boosterData), boosterUseCount(boosterUseCount) {
  // The mechanic also stays null when it is of some type other than ProtoBooster, because
  // dynamic_cast on a pointer then yields null.
  if (boosterData && boosterData->mechanic)
    boosterMechanic = dynamic_cast<const ProtoBooster*>(&*boosterData->mechanic);
}

std::string SelectedChapterName() {
  const Ref<CampaignManager> campaign = CampaignManager::Instance;
  return campaign && campaign->selectedChapter ? campaign->selectedChapter->campaignName : "";
}

std::string SelectedNodeName() {
  const Ref<CampaignManager> campaign = CampaignManager::Instance;
  return campaign && campaign->selectedNode ? campaign->selectedNode->nodeName : "";
}
