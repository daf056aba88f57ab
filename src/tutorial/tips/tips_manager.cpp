/*
 * Shows a random tip to a player on a losing streak, once the coin and trophy manager reports that
 * it has completed. The listener lives as long as the component is enabled. A campaign match or a
 * playing tutorial keeps the tip away.
 */
#include "tutorial/tips/tips_manager.h"

#include "campaign/campaign_manager.h"
#include "campaign/rewards/coin_trophy_manager.h"
#include "core/profile/profile.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"
#include "tutorial/tutorial_system.h"

REGISTER(TipPanel) {}

REGISTER(TipsManager) {
  FIELDS(profileData, tips, background);
  METHODS(HideTip);
}

void TipsManager::OnEnable() {
  afterCampaign = CampaignManager::Instance && CampaignManager::Instance->lastMatchWasCampaign;
  if (const Ref<CoinTrophyManager> fly = CoinTrophyManager::Instance) fly->OnCompleted.Add(this, &TipsManager::ShowTip);
}

void TipsManager::OnDisable() {
  if (const Ref<CoinTrophyManager> fly = CoinTrophyManager::Instance) fly->OnCompleted.RemoveAll(this);
}

void TipsManager::ShowTip() {
  constexpr int kLosingStreak = 2;
  // A streak of 2 is the first to bring a tip.
  if (profileData->PlayerStats().GetInt(ProfileDataFields::CurrentLoseStreak) < kLosingStreak) return;
  // The flag from OnEnable is used up by the first call that gets this far. A call stopped by the
  // streak check leaves it set.
  if (std::exchange(afterCampaign, false) || CampaignManager::Instance->lastMatchWasCampaign) return;
  // A tip would cover what the guide is pointing at.
  if (const Ref<TutorialSystem> tutorial = FindInScene<TutorialSystem>(); tutorial && tutorial->isPlaying) return;

  // The background is shared, so an earlier tip is hidden before another one takes its place.
  if (currentTip) currentTip->HideTip();
  currentTip = CollectionExtensions::Random(tips);
  currentTip->ShowTip();
  background->SetActive(true);
}

void TipsManager::HideTip() {
  // There is nothing to hide until a first tip has been chosen.
  if (!currentTip) return;
  currentTip->HideTip();
  background->SetActive(false);
}
