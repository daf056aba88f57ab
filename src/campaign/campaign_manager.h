#pragma once

#include <vector>

#include "core/rewards/reward.h"
#include "engine/scene/component.h"

class BoosterInventory;
class Campaign_Config;
class Campaign_Node;
class ChestInventory;
class PlayerLevelConfig;
class ProfileData;
class UnitItemData;
class UnitsInventory;
enum class UnitCategory;

// The campaign's state for this run: the chosen chapter and node, and what the last match earned.
// It is the one place that turns a result into rewards and saved progress.
class CampaignManager : public Component {
 public:
  static inline Ref<CampaignManager> Instance;

  UnitsInventory* unitsInventory = nullptr;
  BoosterInventory* boosterInventory = nullptr;
  ChestInventory* chestInventory = nullptr;
  ProfileData* profile = nullptr;
  PlayerLevelConfig* playerLevelConfig = nullptr;

  bool campaignEnabled = false;
  bool won = false;
  bool lastMatchWasCampaign = false;
  // A result is waiting to be shown.
  bool rewardToBeClaimed = false;
  bool skipRewardsDisplay = false;
  // The selected node has just been completed for the first time.
  bool isFirstTime = false;
  int winStars = 0;
  int arenaIndex = 0;
  int nodeIndex = 0;
  // What has been given since the last ResetData, at the amounts that were paid.
  std::vector<Reward> rewards;
  // One for each random dragon among them.
  std::vector<UnitItemData*> rewardedDragons;
  int rewardedMaterialIndex = 0;
  Campaign_Node* selectedNode = nullptr;
  Campaign_Config* selectedChapter = nullptr;

  Campaign_Config* SelectedChaper() const { return selectedChapter; }
  void SetCampaignNode(Campaign_Node* node, bool enableCampaign);
  void SetCampaignChapter(Campaign_Config* chapter);

  // Each tier pays once, until the last has; from then on every win pays all that it reaches again.
  void SetWinRewards(int stars);
  void SetLoseRewards();
  void GiveReward(const Reward& reward, float amountMultiplier);
  void ResetData();

  void OnCreate() override;

 private:
  void RollTiers(int stars);
  void RecordStars(int stars);
  // Returns the amount that was paid.
  float Pay(const Reward& reward, float amountMultiplier);
  void GiveRandomDragon(UnitCategory rarity);
};
