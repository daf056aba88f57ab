#pragma once

#include "core/rewards/reward.h"
#include "engine/assets/template.h"
#include "engine/base/date_time.h"

class Button;
class Image;
class Label;

// Server-time stamps; empty until there has been a claim.
struct DailyRewardsSaveData {
  std::string lastClaimedRewardDate;
  std::string firstClaimedRewardDate;
};

// A calendar with a bundle for each day.
class DailyRewardData : public Asset {
 public:
  bool shouldRestartAfterDays = false;
  int restartAfterDays = 0;
  std::vector<RewardBundle> dailyRewards;
  // Lasts for the run: the save does not hold it.
  DailyRewardsSaveData data;

  std::string& LastClaimedRewardDate() { return data.lastClaimedRewardDate; }
  std::string& FirstClaimedRewardDate() { return data.firstClaimedRewardDate; }
};

// One day of the calendar. Its claim is announced, and nothing in the game pays it.
class UIDailyRewardItem : public Component {
 public:
  Ref<Label> dayText;
  Ref<Label> itemName;
  Ref<Image> icon;
  Ref<Button> claimButton;
  Ref<Label> claimButtonText;

  void Init(const RewardBundle& bundle, int day, bool reached, Action onClaimed);
  void OnClick();

 private:
  Action onRewardClaimed;
  RewardBundle dailyRewardItem;
};

// Lays out the calendar, whose days open one by one from the first claim. No menu offers it.
class DailyRewardSystem : public Component {
 public:
  Ref<SceneObject> contentParent;
  Template<UIDailyRewardItem> rewardItemPrefab;
  DailyRewardData* dailyRewardData = nullptr;

  void Init();
  void GetDates();
  void ClearContent();
  void OnRewardClaimed();
  void ResetRewards() {}

  void OnEnable() override { Init(); }

 private:
  DateTime lastClaimedRewardDate;
  DateTime firstClaimedRewardDate;
};
