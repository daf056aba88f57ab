/*
 * Opens the level-up menu when the level config says that a level-up is waiting to be shown.
 * Enabling the component reads the level from the profile, fills in the number and the reward
 * boxes, shows the menu and clears the pending flag, so the same level-up is not shown twice.
 */
#include "collection/ui/player_level_up_screen.h"

#include "campaign/menu/campaign_displays.h"
#include "collection/player_level_config.h"
#include "core/profile/profile.h"
#include "engine/engine.h"

REGISTER(PlayerLevelUpScreen) {
  FIELDS(levelUpMenu, levelText, rewardBoxes, profile, playerLevelConfig);
  METHODS(HidePanel);
}

void PlayerLevelUpScreen::OnEnable() {
  if (!playerLevelConfig->levelUpScreenPending) return;
  const int level = profile->OnlineData().GetInt(OnlineDataFields::Level);
  Init(level, playerLevelConfig->RewardsOf(level));
  levelUpMenu->SetActive(true);
  playerLevelConfig->levelUpScreenPending = false;
}

void PlayerLevelUpScreen::Init(int level, const std::vector<Reward>& rewards) {
  // The stored level counts from zero, so a stored 4 is shown as 5.
  levelText->SetNumber(level + 1);
  DisplayRewards(rewards);
}

void PlayerLevelUpScreen::DisplayRewards(const std::vector<Reward>& rewards) {
  for (int i = 0; i < Count(rewardBoxes); ++i) {
    // With four boxes and two rewards, boxes 0, 1 and 3 are shown and box 2 is hidden. Rewards
    // beyond the number of boxes are not displayed.
    rewardBoxes[i]->object->SetActive(i < Count(rewards) || i + 1 == Count(rewardBoxes));
    if (i < Count(rewards)) rewardBoxes[i]->SetUpDisplay(rewards[i]);
  }
}
