/*
 * Shows an icon and a line of text for each reward in a bundle, and sets off the coin payment when
 * the player leaves. SetData and OnEnable both draw the contents, so they may come in either
 * order: ShowContents waits for a bundle and clears what it drew before. The button readies the
 * amount in the CoinTrophyManager, while the back key raises ShowTrail with the same amount.
 */
#include "campaign/rewards/reward_confirmation_popup.h"

#include "campaign/rewards/coin_trophy_manager.h"
#include "core/analytics/menu_analytics_events.h"
#include "engine/engine.h"

REGISTER(RewardConfirmationPopup, PopupBase) {
  FIELDS(icons, rewardName);
  METHODS(OnAwesomeButtonClicked);
}

namespace {
constexpr int kSurveyCoins = 500;
constexpr float kIconMargin = 35;
}  // namespace

void RewardConfirmationPopup::SetData(const std::any& customData, PopupCallback onConfirmed) {
  callback = std::move(onConfirmed);
  // Given a pointer, any_cast returns null for data of another type instead of throwing, and the
  // popup then has no bundle.
  const RewardBundle* bundle = std::any_cast<RewardBundle>(&customData);
  rewardBundleData = bundle ? std::optional(*bundle) : std::nullopt;
  ShowContents();
}

void RewardConfirmationPopup::OnEnable() {
  EventManager::AddListener(this, &RewardConfirmationPopup::OnBackKey);
  ShowContents();
}

void RewardConfirmationPopup::OnDisable() { EventManager::RemoveListener(this, &RewardConfirmationPopup::OnBackKey); }

void RewardConfirmationPopup::ShowContents() {
  if (!rewardBundleData) return;
  for (const Ref<SceneObject>& old : icons->object->Children()) Destroy(old);
  rewardName->text.clear();

  const std::vector<Reward>& rewards = rewardBundleData->RewardItems;
  if (rewards.empty()) return;
  // The icons share the grid: two rewards in a width of 400 get cells 400 / 2 - 35 = 165 wide. The
  // empty check above keeps the divisor from being zero.
  icons->cellSize = icons->object->Size() / static_cast<float>(rewards.size()) - Vec2{kIconMargin, kIconMargin};
  for (const Reward& reward : rewards) {
    SceneObject::Create("Icon", icons->object)->AddComponent<Image>()->sprite = reward.Icon();
    rewardName->text += fmt::format(" {} {} {}", Text::Number(reward.amount), Text::Upper(reward.Name()),
                                    rewards.size() > 1 ? ", " : "");
    EventManager::Raise(FEEDBACK_REWARD("Coin", reward.amount));
  }
}

void RewardConfirmationPopup::OnAwesomeButtonClicked() {
  if (callback) callback({});
  CoinTrophyManager::Instance->coinsReward = kSurveyCoins;
  CoinTrophyManager::Instance->useTrophy = false;
  EventManager::Raise(PopUpButtonClickEvent("OnAwesomeButtonClicked", "RewardConfirmationPopup"));
}

// The back key closes the popup too, and the reward has been earned either way.
void RewardConfirmationPopup::OnBackKey(const BackKey_Event&) {
  if (rewardBundleData) EventManager::Raise(ShowTrail(0, kSurveyCoins));
}
