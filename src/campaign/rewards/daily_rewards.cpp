/*
 * Builds one item for each daily reward and enables those whose day has come. Init reads the
 * stored dates, applies the restart rule and only then works out today's index, which depends on
 * both. A click on an item calls back into the system to store the claim time, then raises the
 * event that carries the reward.
 */
#include "campaign/rewards/daily_rewards.h"

#include "core/text/localisation.h"
#include "engine/engine.h"

REGISTER(DailyRewardsSaveData) { FIELDS(lastClaimedRewardDate, firstClaimedRewardDate); }
REGISTER(DailyRewardData) { FIELDS(shouldRestartAfterDays, restartAfterDays, dailyRewards); }
REGISTER(UIDailyRewardItem) {
  FIELDS(dayText, itemName, icon, claimButton, claimButtonText);
  METHODS(OnClick);
}
REGISTER(DailyRewardSystem) { FIELDS(contentParent, rewardItemPrefab, dailyRewardData); }

void UIDailyRewardItem::Init(const RewardBundle& bundle, int day, bool reached, Action onClaimed) {
  dailyRewardItem = bundle;
  onRewardClaimed = std::move(onClaimed);
  // Days count from 0 in the code and from 1 on screen; the label is optional.
  if (dayText) dayText->SetNumber(day + 1);
  claimButton->interactable = reached;
}

void UIDailyRewardItem::OnClick() {
  if (onRewardClaimed) onRewardClaimed();
  EventManager::Raise(RewardReceive_Event(dailyRewardItem, false));
  claimButton->interactable = false;
  claimButtonText->text = Localisation::T("completed");
}

void DailyRewardSystem::Init() {
  GetDates();
  ClearContent();

  const DateTime now = Clock::ServerNow();
  // With a limit of 2, a last claim 2 days ago keeps the series going and one 3 days ago restarts
  // it.
  if (dailyRewardData->shouldRestartAfterDays &&
      (now - lastClaimedRewardDate).Days() > dailyRewardData->restartAfterDays) {
    lastClaimedRewardDate = {};
    firstClaimedRewardDate = now;
  }
  // A first claim 3 days ago gives 3, which enables the first four items. On the starting day only
  // the first is enabled.
  const int today = (now - firstClaimedRewardDate).Days();
  for (int day = 0; day < Count(dailyRewardData->dailyRewards); ++day) {
    Instantiate(rewardItemPrefab, contentParent)->Init(dailyRewardData->dailyRewards[day], day, day <= today, [this] {
      OnRewardClaimed();
    });
  }
}

void DailyRewardSystem::GetDates() {
  lastClaimedRewardDate = DateTime::Parse(dailyRewardData->LastClaimedRewardDate()).value_or(DateTime{});
  // A date that cannot be parsed becomes the current time, so the series begins at day 0.
  firstClaimedRewardDate = DateTime::Parse(dailyRewardData->FirstClaimedRewardDate()).value_or(Clock::ServerNow());
}

void DailyRewardSystem::ClearContent() {
  // Without this, a second Init would add another full set of items below the first.
  for (const Ref<SceneObject>& cell : contentParent->Children()) Destroy(cell);
}

void DailyRewardSystem::OnRewardClaimed() {
  lastClaimedRewardDate = Clock::ServerNow();
  dailyRewardData->LastClaimedRewardDate() = lastClaimedRewardDate.ToString();
}
