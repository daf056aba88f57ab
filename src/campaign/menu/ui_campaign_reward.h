#pragma once

#include <vector>

#include "engine/assets/template.h"

class Image;
class UIRewardData;
struct Reward;
struct Sprite;

// The icon of one reward beside a node.
class UICampaignNodeReward : public Component {
 public:
  Ref<Image> icon;
  Ref<SceneObject> tickMark;

  // The amount is not shown.
  void Init(const Sprite* sprite, float amount);
};

// A list with one blank entry for each reward.
class UICampaignReward : public Component {
 public:
  Ref<SceneObject> rewardsContainer;
  Template<UIRewardData> rewardPrefab;

  void ShowRewards(const std::vector<Reward>& rewards);
  void ClearRewards();
  void Show();
  void Hide();

 private:
  std::vector<Ref<SceneObject>> instantiatedRewards;
};
