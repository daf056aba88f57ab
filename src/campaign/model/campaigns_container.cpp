/*
 * Ties chapters and nodes to their save records by name, and offers lookups by name that are built
 * on first use. SetCampaignData has to run before anything reads SaveData, as
 * Campaign_Config::Progress does. Records are shared with the save's lists, so a change made
 * through a chapter or node is seen there too.
 */
#include "campaign/model/campaigns_container.h"

#include "campaign/model/campaign_config.h"
#include "campaign/model/campaign_node.h"
#include "campaign/model/opponent_boss.h"
#include "engine/engine.h"

REGISTER(CampaignsContainer) { FIELDS(campaigns, nodes, bosses, backgrounds); }

namespace {
// The first record named as `fresh` is; when there is none, `fresh` joins the list.
template <class Record>
std::shared_ptr<Record> FindOrAdd(std::vector<std::shared_ptr<Record>>& records, const Record& fresh) {
  for (const std::shared_ptr<Record>& record : records) {
    if (record->name == fresh.name) return record;
  }
  // The defaults are copied only here, so a record that was found keeps its progress.
  return records.emplace_back(std::make_shared<Record>(fresh));
}

template <class T>
const OrderedMap<std::string, T*>& Refreshed(OrderedMap<std::string, T*>& lookup, const std::vector<T*>& items,
                                             std::string T::* key) {
  // Equal counts are taken to mean that the lookup is current. Names therefore have to be settled
  // before the first call.
  if (lookup.size() == items.size()) return lookup;
  lookup.clear();
  for (T* item : items) lookup[item->*key] = item;
  return lookup;
}
}  // namespace

void CampaignsContainer::SetCampaignData(std::vector<std::shared_ptr<CampaignConfigSaveData>>& chapterRecords,
                                         std::vector<std::shared_ptr<CampaignNodeSaveData>>& nodeRecords) {
  for (Campaign_Config* chapter : campaigns) {
    // Only the first chapter's new record starts unlocked; a record that already exists keeps its
    // own flag.
    const bool isFirst = chapter == campaigns.front();
    chapter->SaveData = FindOrAdd(chapterRecords, {chapter->campaignName, false, isFirst, 0});
  }
  for (Campaign_Node* node : nodes) {
    node->SaveData = FindOrAdd(nodeRecords, {node->nodeName, false, 0, {}});
    std::vector<bool>& claimed = node->SaveData->claimedRewards;
    // Missing flags are filled with false, so a record holding one true becomes true, false,
    // false. Longer lists are not cut.
    if (Count(claimed) < Campaign_Node::kRewardTiers) claimed.resize(Campaign_Node::kRewardTiers);
  }
}

const OrderedMap<std::string, Campaign_Config*>& CampaignsContainer::CampaignDictionary() {
  return Refreshed(campaignDictionary, campaigns, &Campaign_Config::campaignName);
}

const OrderedMap<std::string, Campaign_Node*>& CampaignsContainer::NodesDictionary() {
  return Refreshed(nodesDictionary, nodes, &Campaign_Node::nodeName);
}
