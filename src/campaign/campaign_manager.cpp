/*
 * Turns the outcome of a campaign match into payments and saved progress. A chapter and a node
 * must be selected first, because the win and lose paths read them without a check. A win rolls
 * the node's reward tiers and then records the stars, while a loss pays the node's fixed list.
 * Both pay through GiveReward, which logs what was paid in the rewards list until ResetData
 * empties it.
 */
#include "campaign/campaign_manager.h"

#include "board/boosters/booster_inventory.h"
#include "campaign/chests/chest_inventory.h"
#include "campaign/model/campaign_config.h"
#include "campaign/model/campaign_node.h"
#include "collection/player_level_config.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "core/util/collection_extensions.h"
#include "core/util/singleton.h"
#include "engine/engine.h"

REGISTER(CampaignManager) {
  FIELDS(unitsInventory, boosterInventory, profile, playerLevelConfig, arenaIndex, nodeIndex, selectedNode,
         selectedChapter, chestInventory);
}

namespace {
// The three rarest horns come only from the ladder.
constexpr int kCampaignMaterials = 12;
constexpr int kHighestRoll = 100;

const OrderedMap<std::string, UnitCategory> kRandomDragons = {{"Random Common Dragon", UnitCategory::Common},
                                                              {"Random Uncommon Dragon", UnitCategory::Uncommon},
                                                              {"Random Rare Dragon", UnitCategory::Rare},
                                                              {"Random Epic Dragon", UnitCategory::Epic},
                                                              {"Random Legendary Dragon", UnitCategory::Legendary}};

// The check is needed because front() on an empty list is undefined.
std::string FirstTag(const Reward& reward) { return reward.Tags().empty() ? "" : reward.Tags().front(); }
}  // namespace

// Only a kept instance without a parent is carried across scenes; a parented one shares the fate
// of its parent.
void CampaignManager::OnCreate() {
  if (KeepFirstInstance(Instance, this) && !object->Parent()) object->KeepAcrossScenes();
}

void CampaignManager::SetCampaignNode(Campaign_Node* node, bool enableCampaign) {
  selectedNode = node;
  campaignEnabled = enableCampaign;
}

void CampaignManager::SetCampaignChapter(Campaign_Config* chapter) {
  selectedChapter = chapter;
  arenaIndex = chapter->arenaIndex;
}

// With no stars the node is not marked as completed, though a tier that asks for zero stars can
// still pay.
void CampaignManager::SetWinRewards(int stars) {
  rewardToBeClaimed = true;
  winStars = stars;
  won = true;
  RollTiers(stars);
  if (stars >= 1) RecordStars(stars);
}

void CampaignManager::RollTiers(int stars) {
  std::vector<bool>& claimed = selectedNode->SaveData->claimedRewards;
  // Read once before the loop, so that claiming the last tier now does not apply the repeat
  // multiplier to the rest of that tier's entries.
  const bool allClaimed = claimed.at(Campaign_Node::kRewardTiers - 1);
  for (int i = 0; i < Campaign_Node::kRewardTiers; ++i) {
    const CampaignNodeRewards& tier = selectedNode->campaignRewardDatas[i];
    if (tier.stars > stars || (claimed.at(i) && !allClaimed)) continue;
    for (const CampaignRewardData& entry : tier.rewards) {
      // Each entry rolls on its own and pays unless the roll exceeds its chance: at 30 a roll of
      // 30 pays and 31 does not, and at 100 it cannot miss.
      if (Random::Range(0, kHighestRoll + 1) > entry.chance) continue;
      GiveReward(entry.reward, allClaimed && claimed[i] ? selectedNode->rewardMultiplier : 1);
      // Set only once an entry has paid, so a tier whose rolls all missed stays open for the next
      // win.
      claimed[i] = true;
    }
  }
}

void CampaignManager::RecordStars(int stars) {
  CampaignNodeSaveData& record = *selectedNode->SaveData;
  if (!record.completed) isFirstTime = true;
  record.completed = true;
  // The chapter gains only the improvement, so this must run before the node's record is raised.
  // With 1 star on record, a win with 3 adds 2; a later win with 2 adds nothing.
  selectedChapter->SaveData->stars += std::max(0, stars - record.winStars);
  record.winStars = std::max(record.winStars, stars);
}

void CampaignManager::SetLoseRewards() {
  won = false;
  // Unlike the win tiers, these are paid without a roll.
  for (const CampaignRewardData& entry : selectedNode->loseRewards) GiveReward(entry.reward, 1);
  rewardToBeClaimed = true;
}

void CampaignManager::GiveReward(const Reward& reward, float amountMultiplier) {
  const float paid = Pay(reward, amountMultiplier);
  if (amountMultiplier != 1) Log::Error("[CampaignManager] Amount changed, need to do something with rewards panel");
  rewards.push_back({reward.type, paid});
}

// Coins and Dust are paid with their fraction, while materials and boosters go through ToInt. The
// return value is what GiveReward records, so it has to match what was handed out.
float CampaignManager::Pay(const Reward& reward, float amountMultiplier) {
  const std::string& kind = reward.Name();
  const float scaled = reward.amount * amountMultiplier;
  const int whole = ToInt(scaled);

  if (kind == "Coins" || kind == "Dust") {
    profile->Currencies().Add(kind == "Coins" ? CurrenciesDataFields::Coins : CurrenciesDataFields::Dust, scaled);
    return scaled;
  }
  if (kind == "Upgrade Materials") {
    // The whole amount goes to one random material. A later material reward overwrites the index,
    // which therefore names the latest one.
    rewardedMaterialIndex = Random::Range(0, kCampaignMaterials);
    unitsInventory->materials->at(rewardedMaterialIndex) += whole;
    return static_cast<float>(whole);
  }
  if (kind == "Booster") {
    for (BoosterItemData* booster : boosterInventory->items) {
      if (booster->name == FirstTag(reward)) booster->SavedData->quantity += whole;
    }
    return static_cast<float>(whole);
  }

  // The multiplier leaves the other kinds alone.
  if (const UnitCategory* rarity = kRandomDragons.Find(kind)) {
    // This kind and "Unit" add a single card, whatever the amount says.
    GiveRandomDragon(*rarity);
  } else if (kind == "Unit") {
    unitsInventory->AddCard(unitsInventory->FindType(FirstTag(reward)));
  } else if (kind == "Experience") {
    playerLevelConfig->AddExp(ToInt(reward.amount));
  } else if (kind == "Chest") {
    Log::Error("[CampaignManager] Chest reward not yet implemented");
  }
  return reward.amount;
}

void CampaignManager::GiveRandomDragon(UnitCategory rarity) {
  UnitItemData* dragon = CollectionExtensions::Random(playerLevelConfig->GetUnitsByRarity(static_cast<int>(rarity)));
  // With no dragon picked nothing is added, so rewardedDragons can be shorter than the number of
  // dragon rewards.
  if (!dragon) return;
  unitsInventory->AddCard(dragon);
  rewardedDragons.push_back(dragon);
}

// The selection, won and isFirstTime survive this call.
void CampaignManager::ResetData() {
  winStars = 0;
  rewardToBeClaimed = false;
  rewardedDragons.clear();
  rewards.clear();
}
