/*
 * Shows one reward until it is closed, and starts the coin trail then if the reward was coins.
 */
#include "campaign/rewards/reward_panel.h"

#include "campaign/rewards/coin_trophy_manager.h"
#include "engine/engine.h"

REGISTER(RewardPanel) {
  FIELDS(title, amount, icon);
  METHODS(ClosePanel);
}

void RewardPanel::ShowPanel(const Reward& shown) {
  reward = shown;
  title->text = reward.Tags().at(0);
  amount->text = Text::Number(reward.amount);
  icon->sprite = reward.Icon();
  object->SetActive(true);
}

void RewardPanel::ClosePanel() {
  // Swapping in an empty reward first means that a second close raises no second trail.
  const Reward closed = std::exchange(reward, {});
  if (closed.type && closed.Tags().at(0) == "Coins") EventManager::Raise(ShowTrail(0, ToInt(closed.amount)));
  object->SetActive(false);
}
