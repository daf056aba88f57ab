/*
 * Runs an arena's rung on the ladder. SetItem ties it to its bracket and creates one entry for
 * each reward; Unlock lights it up once reached. OnClick pays the rewards at once, hands the
 * rolled chests to a routine that shows them, and reports the claim to the ladder. The entries get
 * their ticks only when the chests have been shown. An arena that stands for the campaign leads
 * there instead and pays nothing.
 */
#include "campaign/ladder/ui_arena_item.h"

#include "campaign/chests/chest_manager.h"
#include "campaign/ladder/ladder.h"
#include "campaign/ladder/trophy_pregression_system.h"
#include "campaign/rewards/all_reward.h"
#include "campaign/rewards/reward_analytics_events.h"
#include "core/profile/profile.h"
#include "core/text/localisation.h"
#include "core/ui/tabs.h"
#include "engine/engine.h"

REGISTER(UIArenaUnlock) { FIELDS(icon, itemName, amount, tickMark, darkTint, backgroundColor); }
REGISTER(UIArenaItem) {
  FIELDS(title, trophiesText, unlockText, arenaNumberText, unlockContainer, cardUnlockPrefab, darkElements, claimButton,
         darkerIsland, unlockLayout);
  METHODS(OnClick);
}

namespace {
bool IsAttackPod(const Reward& reward) { return reward.Name() == "Attack Pod"; }
}  // namespace

void UIArenaUnlock::Init(const Sprite* sprite, const std::string& name, const std::string& amountText, Color color,
                         bool redeemable) {
  icon->sprite = sprite;
  itemName->text = Localisation::T(name);
  amount->text = amountText;
  canBeRedeemed = redeemable;
  backgroundColor->color = color;
}

void UIArenaUnlock::Redeem() {
  if (canBeRedeemed) tickMark->SetActive(true);
}

std::string UIArenaItem::GetName() const { return item->name; }

Milestone* UIArenaItem::GetItem() const { return item; }

void UIArenaItem::SetItem(Milestone* bracket, Ref<TrophyPregressionSystem> owner, int itemIndex) {
  trophyPregression = owner;
  // The cast is unchecked, so the caller must pass a Bracket, as the ladder does for its arenas; a
  // plain milestone here would be undefined behaviour.
  item = static_cast<Bracket*>(bracket);
  trophiesText->SetNumber(item->required);
  title->text = item->name;
  // The index counts from 0, so the first arena reads "ARENA 1".
  arenaNumberText->text = fmt::format("ARENA {}", itemIndex + 1);

  const std::vector<Reward>& rewards = item->reward.RewardItems;
  const bool alone = rewards.size() == 1;
  for (const Reward& reward : rewards) {
    const Ref<UIArenaUnlock> entry = itemsList.emplace_back(Instantiate(cardUnlockPrefab, unlockContainer));
    // A single reward is labelled by its first tag, those of a bundle by their second, so each
    // reward in a bundle needs two tags or `at` throws. An attack pod on its own can't be redeemed
    // and never gets a tick.
    entry->Init(reward.Icon(), reward.Tags().at(alone ? 0 : 1), "x" + Text::Number(reward.amount), kRewardYellow,
                !(alone && IsAttackPod(reward)));
  }
  if (rewards.empty()) {
    unlockContainer->SetActive(false);
    unlockText->SetActive(false);
  }
  // An arena claimed in an earlier session gets its ticks here, as no claim will run for it.
  if (item->SaveData->Achieved) RedeemAll();
}

void UIArenaItem::Unlock() {
  for (const Ref<SceneObject>& element : darkElements) element->SetActive(false);
  for (const Ref<UIArenaUnlock>& entry : itemsList) entry->Unlock();

  const std::vector<Reward>& rewards = item->reward.RewardItems;
  // These arenas count as taken as soon as they are reached, so the ladder doesn't list them as
  // waiting for a claim.
  if (rewards.empty() || std::ranges::any_of(rewards, IsAttackPod)) item->SaveData->Achieved = true;
  if (!item->SaveData->Achieved) claimButton->SetActive(true);
}

bool UIArenaItem::CanBeClaimed() const {
  const std::vector<Reward>& rewards = item->reward.RewardItems;
  // Only the first reward decides, and the test for an empty list has to come before `front`.
  return rewards.empty() || rewards.front().Name() != "Campaign Mode";
}

void UIArenaItem::OnClick() {
  // A second click stops here, because the first one has set Achieved.
  if (!IsWaitingForClaim() || item->reward.RewardItems.empty()) return;
  if (!CanBeClaimed()) return OpenCampaign();

  Wallet& currencies = trophyPregression->profileData->Currencies();
  std::vector<RolledChest> chests;
  for (const Reward& reward : item->reward.RewardItems) {
    if (reward.Name() == "Coins") {
      currencies.Add(CurrenciesDataFields::Coins, reward.amount);
    } else if (reward.Name() == "Dust") {
      currencies.Add(CurrenciesDataFields::Dust, reward.amount);
    } else if (reward.Name() == "Chest") {
      GrantChest(reward, chests);
    } else {
      GrantStock(reward);
    }
  }
  // Started on the ladder, so that it goes on when this rung is switched off by scrolling.
  trophyPregression->StartRoutine(ShowClaim(std::move(chests)));

  // Set before the callback, so that whatever listens already finds the arena taken.
  item->SaveData->Achieved = true;
  trophyPregression->OnRewardCaimed(this);
  claimButton->SetActive(false);
}

void UIArenaItem::OpenCampaign() {
  trophyPregression->uiTabMenu->ShowPanel(trophyPregression->uiTabMenu->campaignPanel);
  const Ref<UI_TabButtons> tabs = trophyPregression->UITabBtns();
  tabs->ClickedButton(tabs->campaignButton);
  // Achieved stays false, so the button comes back when the next refresh calls Unlock.
  claimButton->SetActive(false);
  trophyPregression->ClosePanel();
}

void UIArenaItem::GrantChest(const Reward& reward, std::vector<RolledChest>& chests) {
  const ChestData* chest = trophyPregression->chestInventory->GetChestByName(reward.Tags().at(0));
  // A name without a chest is skipped, and the claim goes on with its other rewards.
  if (!chest) return;
  // The reference holds only until the list grows again, which happens in the next call at the
  // earliest.
  const RolledChest& rolled = chests.emplace_back(trophyPregression->chestManager->Roll(*chest));

  const ChestReward& first = chest->rewards.at(0);
  // The currency reported is that of the claim's latest chest that begins with coins.
  ChestDataAnalytics line(chest->name, rolled.Describe(first), "", 0);
  // If the first chest begins with 50 coins and the second with something else, both events report
  // 50 coins.
  for (const RolledChest& claimed : chests) {
    const ChestReward& opening = claimed.chest.rewards.front();
    if (opening.rewardType != ChestRewardType::Coins) continue;
    line.CurrencyType = "Coins";
    line.CurrencyValue = opening.amount;
  }
  EventManager::Raise(CHEST_REWARD(0, 0, {line}, "", 0));
}

Routine UIArenaItem::OpenChestsInTurn() {
  for (const Reward& reward : item->reward.RewardItems) {
    const ChestData* chest = trophyPregression->chestInventory->GetChestByName(reward.Tags().at(0));
    if (chest) co_await ShowChests({trophyPregression->chestManager->Roll(*chest)});
  }
  RedeemAll();
}

Routine UIArenaItem::ShowClaim(std::vector<RolledChest> chests) {
  // With no chests in the claim there is no opening to wait for, and the ticks follow directly.
  co_await ShowChests(std::move(chests));
  RedeemAll();
}

void UIArenaItem::RedeemAll() {
  for (const Ref<UIArenaUnlock>& entry : itemsList) entry->Redeem();
}
