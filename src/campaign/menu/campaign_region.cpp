/*
 * Opens the regions of a campaign map by swapping locked objects for open ones; nothing here locks
 * a region again.
 */
#include "campaign/menu/campaign_region.h"

#include "campaign/model/campaign_node.h"
#include "core/profile/profile.h"
#include "engine/engine.h"

REGISTER(CampaignProgressLoading) {
  FIELDS(regionLocks, regionChapterContainer, nodes, useTrophies, trophyTresholds, profile);
}

REGISTER(CampaignRegion) {
  FIELDS(objectsToDisable, objectsToEnable);
  METHODS(Unlock);
}

void CampaignProgressLoading::OnEnable() {
  // Stops at the first closed region: if region 1 is closed, region 2 stays locked even when its
  // own node is completed.
  for (int region = 0; region < Count(regionLocks) && IsOpen(region); ++region) {
    regionLocks[region]->SetActive(false);
    regionChapterContainer.at(region)->SetActive(true);
  }
}

bool CampaignProgressLoading::IsOpen(int region) const {
  // Trophies are an extra condition, and reaching the threshold exactly is enough.
  if (useTrophies && profile->OnlineData().Get(OnlineDataFields::PlayerMaxTrophies) < trophyTresholds.at(region)) {
    return false;
  }
  return nodes.at(region)->SaveData->completed;
}

void CampaignRegion::Unlock() {
  for (const Ref<SceneObject>& locked : objectsToDisable) locked->SetActive(false);
  for (const Ref<SceneObject>& open : objectsToEnable) open->SetActive(true);
}
