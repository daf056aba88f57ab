/*
 * Computes wave sizes, flattens the reward tiers and derives the boss ids from the boss pointers
 * on load. Values and bosses are set by separate calls: SetData copies ids but no pointers, and
 * SetBosses stores pointers but leaves the ids alone, so a full update takes both with matching
 * bosses.
 */
#include "campaign/model/campaign_node.h"

#include "battle/match/match_config.h"
#include "battle/zombies/creep.h"
#include "campaign/model/opponent_boss.h"
#include "engine/engine.h"

REGISTER(CampaignRewardData) { FIELDS(reward, chance); }

REGISTER(CampaignNodeRewards) { FIELDS(stars, rewards); }

REGISTER(CampaignCreep) { FIELDS(zombie, health); }

REGISTER(Campaign_Node) {
  FIELDS(matchConfig, finalBoss, miniBosses, creeps, campaignRewardDatas, loseRewards);
  CSV_FIELDS(nodeName, lastNode, useMinibosses, miniBossRate, startingWaves, rewardMultiplier, spawnBossOnWaveEnd,
             totalWaves, enemiesPerWave, enemiesAdded, enemiesMultiplier, disableBooster, bossAbilityMultiplier,
             bossHealthMultiplier, bossPathHealthMultiplier, finalBossID, miniBossesID);
}

void Campaign_Node::OnLoad() {
  // The same floor as in SetData: a rate of 0 or -2 becomes 1.
  miniBossRate = std::max(miniBossRate, 1);
  finalBossID = finalBoss ? finalBoss->id : "";
  miniBossesID.clear();
  // Every mini boss must be non-null, whereas a node without a final boss simply gets an empty id.
  for (const OpponentBoss* boss : miniBosses) miniBossesID.push_back(boss->id);
}

std::vector<Reward> Campaign_Node::GetAllRewards() const {
  std::vector<Reward> all;
  for (const CampaignNodeRewards& tier : campaignRewardDatas) {
    // The chance is ignored, so a reward of 10 percent is listed like a certain one, and equal
    // rewards are not merged.
    for (const CampaignRewardData& entry : tier.rewards) all.push_back(entry.reward);
  }
  return all;
}

int Campaign_Node::EnemiesInWave(int waveNumber) const {
  // Growth is linear in the wave number. With 5 per wave, 2 added and a multiplier of 1.5, wave 3
  // has 5 + 1.5 * 6 = 14 enemies, and wave 0 has just the 5.
  return enemiesPerWave + ToInt(enemiesMultiplier * static_cast<float>(waveNumber * enemiesAdded));
}

void Campaign_Node::SetData(const Campaign_Node& other) {
  nodeName = other.nodeName;
  lastNode = other.lastNode;
  useMinibosses = other.useMinibosses;
  miniBossRate = std::max(other.miniBossRate, 1);
  startingWaves = other.startingWaves;
  rewardMultiplier = other.rewardMultiplier;
  spawnBossOnWaveEnd = other.spawnBossOnWaveEnd;
  totalWaves = other.totalWaves;
  enemiesPerWave = other.enemiesPerWave;
  enemiesAdded = other.enemiesAdded;
  enemiesMultiplier = other.enemiesMultiplier;
  disableBooster = other.disableBooster;
  bossAbilityMultiplier = other.bossAbilityMultiplier;
  bossHealthMultiplier = other.bossHealthMultiplier;
  bossPathHealthMultiplier = other.bossPathHealthMultiplier;
  finalBossID = other.finalBossID;
  miniBossesID = other.miniBossesID;
}

void Campaign_Node::SetBosses(OpponentBoss* newFinalBoss, std::vector<OpponentBoss*> newMiniBosses) {
  finalBoss = newFinalBoss;
  miniBosses = std::move(newMiniBosses);
}
