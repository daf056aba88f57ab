/*
 * Keeps one instantiated entry for each reward in the list it is given. Hiding the list also
 * empties it, so ShowRewards has to run again before the next Show.
 */
#include "campaign/menu/ui_campaign_reward.h"

#include "core/rewards/reward.h"
#include "engine/engine.h"

REGISTER(UICampaignNodeReward) { FIELDS(icon, tickMark); }

REGISTER(UICampaignReward) {
  FIELDS(rewardsContainer, rewardPrefab);
  METHODS(Show, Hide);
}

void UICampaignNodeReward::Init(const Sprite* sprite, float) { icon->sprite = sprite; }

void UICampaignReward::ShowRewards(const std::vector<Reward>& rewards) {
  // The loop below compares sizes, so entries left from an earlier call would count as new ones:
  // after three rewards, a call with two would add nothing.
  ClearRewards();
  while (instantiatedRewards.size() < rewards.size()) {
    instantiatedRewards.push_back(Instantiate(Template<>(rewardPrefab), rewardsContainer));
  }
}

void UICampaignReward::ClearRewards() {
  for (const Ref<SceneObject>& entry : instantiatedRewards) Destroy(entry);
  instantiatedRewards.clear();
}

void UICampaignReward::Show() { object->SetActive(true); }

void UICampaignReward::Hide() {
  object->SetActive(false);
  ClearRewards();
}
