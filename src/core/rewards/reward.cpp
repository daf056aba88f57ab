/*
 * Answers for a reward's name, icon and tags through its type, and has a distributer listen from
 * its asset's loading to its unloading.
 */
#include "core/rewards/reward.h"

#include "engine/engine.h"

REGISTER(RewardType) { FIELDS(tags, icon); }
REGISTER(Reward) { FIELDS(type, amount); }
REGISTER(RewardBundle) { FIELDS(extraAmountPercentage, RewardItems); }
REGISTER(RewardDistributerBase) {}

namespace {
const RewardType& TypeOf(const Reward& reward) {
  if (!reward.type) throw std::logic_error("a reward has no type");
  return *reward.type;
}
}  // namespace

// The reference points into the type, not the reward, so it must not outlive that asset.
const std::string& Reward::Name() const { return TypeOf(*this).name; }
const Sprite* Reward::Icon() const { return TypeOf(*this).icon; }
const std::vector<std::string>& Reward::Tags() const { return TypeOf(*this).tags; }

void RewardDistributerBase::OnLoad() { EventManager::AddListener(this, &RewardDistributerBase::OnRewardReceived); }

void RewardDistributerBase::OnUnload() { EventManager::RemoveListener(this, &RewardDistributerBase::OnRewardReceived); }
