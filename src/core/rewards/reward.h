#pragma once

#include "core/events/event_manager.h"
#include "engine/assets/asset.h"

struct Sprite;

// A kind of thing that can be won. Whoever grants it picks the rule by its `name`, and some rules
// look at the tags too.
class RewardType : public Asset {
 public:
  std::vector<std::string> tags;
  const Sprite* icon = nullptr;
};

// An amount of something to be won. Asking one that has no type for its name, icon or tags throws.
struct Reward {
  RewardType* type = nullptr;
  float amount = 0;

  const std::string& Name() const;
  const Sprite* Icon() const;
  const std::vector<std::string>& Tags() const;
};

// Rewards that are won together.
struct RewardBundle {
  double extraAmountPercentage = 0;
  std::vector<Reward> RewardItems;
};

struct RewardReceive_Event : GameEvent {
  RewardReceive_Event(::RewardBundle bundle, bool silent) : RewardBundle(std::move(bundle)), SilentReceiving(silent) {}

  ::RewardBundle RewardBundle;
  // Grants without showing anything.
  bool SilentReceiving;
};

// Base of an asset that hears of every reward received.
class RewardDistributerBase : public Asset {
 public:
  virtual void OnRewardReceived(const RewardReceive_Event&) {}

  void OnLoad() override;
  void OnUnload() override;
};
