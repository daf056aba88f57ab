#pragma once

#include <array>
#include <memory>

#include "campaign/model/campaign_save_data.h"
#include "core/rewards/reward.h"
#include "engine/assets/asset.h"

class Creep;
class MatchConfig;
class OpponentBoss;

struct CampaignRewardData {
  Reward reward;
  // In percent.
  int chance = 100;
};

// What a win with at least this many stars earns.
struct CampaignNodeRewards {
  int stars = 0;
  std::vector<CampaignRewardData> rewards;
};

// An ordinary zombie of a node, with the health it has on top of the match's own.
struct CampaignCreep {
  Creep* zombie = nullptr;
  int health = 0;
};

// One battle of the campaign: its waves, its bosses and its rewards.
class Campaign_Node : public Asset {
 public:
  static constexpr int kRewardTiers = 3;
  static constexpr int kMaxStars = 3;

  // The key of its save record.
  std::string nodeName;
  MatchConfig* matchConfig = nullptr;
  OpponentBoss* finalBoss = nullptr;
  bool lastNode = false;
  // The row bosses come down after cleared waves; otherwise a timer sends their likenesses.
  bool useMinibosses = false;
  std::vector<OpponentBoss*> miniBosses;
  // A boss comes down every so many waves, once the starting waves are over.
  int miniBossRate = 1;
  std::vector<CampaignCreep> creeps;
  int startingWaves = 0;
  std::array<CampaignNodeRewards, kRewardTiers> campaignRewardDatas;
  std::vector<CampaignRewardData> loseRewards;
  // Scales the tiers that are earned again, once the last one has been claimed.
  float rewardMultiplier = 0;
  // Bosses come by the wave timer, as they do in a duel.
  bool spawnBossOnWaveEnd = false;
  // 0 goes on until every boss is beaten.
  int totalWaves = 0;
  int enemiesPerWave = 0;
  int enemiesAdded = 0;
  float enemiesMultiplier = 0;
  bool disableBooster = false;
  float bossAbilityMultiplier = 1;
  float bossHealthMultiplier = 1;
  float bossPathHealthMultiplier = 1;
  // These two mirror the bosses for the balancing tables.
  std::string finalBossID;
  std::vector<std::string> miniBossesID;
  std::shared_ptr<CampaignNodeSaveData> SaveData;

  // Tier by tier.
  std::vector<Reward> GetAllRewards() const;
  int EnemiesInWave(int waveNumber) const;

  // For the balancing tool.
  void SetData(const Campaign_Node& other);
  void SetBosses(OpponentBoss* newFinalBoss, std::vector<OpponentBoss*> newMiniBosses);

  void OnLoad() override;
};
