#pragma once

#include "core/rewards/reward.h"
#include "engine/scene/scene_object.h"

class CampaignRewardDisplay;
class Label;
class PlayerLevelConfig;
class ProfileData;

// Tells the player of a level gained since the menu was last shown, and what it brought.
class PlayerLevelUpScreen : public Component {
 public:
  Ref<SceneObject> levelUpMenu;
  Ref<Label> levelText;
  // The last one is always shown: it stands for the refilled energy.
  std::vector<Ref<CampaignRewardDisplay>> rewardBoxes;
  ProfileData* profile = nullptr;
  PlayerLevelConfig* playerLevelConfig = nullptr;

  void Init(int level, const std::vector<Reward>& rewards);
  void DisplayRewards(const std::vector<Reward>& rewards);
  void HidePanel() { levelUpMenu->SetActive(false); }

  void OnEnable() override;
};
