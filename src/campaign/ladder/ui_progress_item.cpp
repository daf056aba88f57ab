/*
 * Shows one milestone as a row of reward cells and pays its rewards when the button is pressed.
 * SetItem builds the cells, Unlock lifts the dark covers, and OnClick marks the milestone as
 * achieved, pays through Grant and then starts ShowClaim. Chests are rolled at the click and
 * handed to the animation in one vector. The mark lives in the milestone's save data, where it
 * also puts the ticks on rebuilt cells and keeps the claim button hidden.
 */
#include "campaign/ladder/ui_progress_item.h"

#include "board/boosters/booster_inventory.h"
#include "campaign/chests/chest_manager.h"
#include "campaign/ladder/ladder.h"
#include "campaign/ladder/trophy_pregression_system.h"
#include "campaign/rewards/all_reward.h"
#include "campaign/rewards/reward_analytics_events.h"
#include "collection/collection_events.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "core/text/localisation.h"
#include "engine/engine.h"

REGISTER(UIRewardData) { FIELDS(icon, backgroundColor, darkOverlay, redeemedIcon, itemName, amountText); }
REGISTER(UIProgressItem) {
  FIELDS(trophiesText, rewardDataPrefab, darkerIsland, claimButton, rewardDataContainer, vfxButton, profile, title,
         claimedObject, claimButtonCanvas, layoutGroup);
  METHODS(OnClick);
}

namespace {
constexpr Color kChestGrey = Color::Hex(0xa9a6bd);
constexpr float kClaimBurstSeconds = 0.3f;
}  // namespace

void UIRewardData::Init(const Sprite* sprite, const std::string& name, const std::string& amount, Color color) {
  icon->sprite = sprite;
  itemName->text = Localisation::T(name);
  amountText->text = amount;
  backgroundColor->color = color;
}

void UIProgressItem::SetItem(Milestone* milestone, Ref<TrophyPregressionSystem> owner, int) {
  trophyPregression = owner;
  vfxButton->SetActive(false);
  item = milestone;
  trophiesText->SetNumber(item->required);

  for (const Reward& reward : item->reward.RewardItems) {
    const Ref<UIRewardData> cell = uiRewards.emplace_back(Instantiate(rewardDataPrefab, rewardDataContainer));
    // A chest is labelled by its second tag, while GrantChest looks it up by the first, so a chest
    // reward needs both. Its count reads x1 whatever the amount, because that amount goes into the
    // chest's first reward line instead.
    if (reward.Name() == "Chest") {
      cell->Init(reward.Icon(), reward.Tags().at(1), "x1", kChestGrey);
    } else {
      const std::string& label = reward.Tags().at(0);
      const UnitItemData* dragon = reward.Name() == "Unit" ? owner->unitsInventory->FindType(label) : nullptr;
      cell->Init(reward.Icon(), label, "x" + Text::Number(reward.amount),
                 dragon ? dragon->backgroundColor : kRewardYellow);
    }
    if (item->SaveData->Achieved) cell->Reedemed();
  }
}

void UIProgressItem::Unlock() {
  darkerIsland->SetActive(false);
  for (const Ref<UIRewardData>& cell : uiRewards) cell->Unlock();
}

void UIProgressItem::ShowClaimButton() {
  if (!item->SaveData->Achieved) claimButton->SetActive(true);
}

// The rewards are paid together with the mark, so that no save can hold one without the other.
void UIProgressItem::OnClick() {
  if (!IsWaitingForClaim()) return;

  item->SaveData->Achieved = true;
  std::vector<RolledChest> chests;
  for (const Reward& reward : item->reward.RewardItems) Grant(reward, chests);
  // ShowClaim uses the chests only after a wait, so the vector is moved into the routine: this
  // function has returned by then.
  trophyPregression->StartRoutine(ShowClaim(std::move(chests)));

  for (const Ref<UIRewardData>& cell : uiRewards) cell->Reedemed();
  trophyPregression->OnRewardCaimed(this);
}

void UIProgressItem::Grant(const Reward& reward, std::vector<RolledChest>& chests) {
  if (reward.Name() == "Currency") {
    const std::string& currency = reward.Tags().at(0);
    if (currency == "Coins") profile->Currencies().Add(CurrenciesDataFields::Coins, reward.amount);
    if (currency == "Dust") profile->Currencies().Add(CurrenciesDataFields::Dust, reward.amount);
  } else if (reward.Name() == "Chest") {
    GrantChest(reward, chests);
  } else if (reward.Name() == "Unit") {
    UnitsInventory& collection = *trophyPregression->unitsInventory;
    if (collection.AddCard(collection.FindType(reward.Tags().at(0)))) EventManager::Raise(UpdateInventory());
  } else if (reward.Name() == "Booster") {
    GrantBooster(reward);
  } else {
    GrantStock(reward);
  }
}

// The milestone's amount stands in for that of the chest's first line.
void UIProgressItem::GrantChest(const Reward& reward, std::vector<RolledChest>& chests) {
  const ChestData* shared = trophyPregression->chestInventory->GetChestByName(reward.Tags().at(0));
  if (!shared) return;
  // The amount is written into a copy, because the chest found by name is shared. With a reward of
  // 50, the first line is rolled with 50 while the shared chest keeps its own number. The chest
  // needs at least one line. The reference to the rolled chest is good only until another is added
  // to the vector.
  ChestData chest = *shared;
  chest.rewards.at(0).amount = ToInt(reward.amount);
  const RolledChest& rolled = chests.emplace_back(trophyPregression->chestManager->Roll(chest));

  // The event mixes two lines: type, name and value describe the last one, while the draw is
  // looked up by the first line's reward type.
  const RewardDataAnalytics last = rolled.Describe(chest.rewards.back());
  const RewardDataAnalytics entry("", last.Type, last.Name, last.Value,
                                  rolled.draw.GetOr(chest.rewards.front().rewardType, nullptr));
  EventManager::Raise(CHEST_REWARD(0, 0, {ChestDataAnalytics(chest.name, entry, "", 0)}, "", 0));
}

void UIProgressItem::GrantBooster(const Reward& reward) {
  for (BoosterItemData* booster : trophyPregression->boosterInventory->items) {
    // The first booster whose name equals the tag takes the whole amount. Without a match nothing
    // is added and no event is raised.
    if (booster->name != reward.Tags().at(0)) continue;
    booster->SavedData->quantity += ToInt(reward.amount);
    EventManager::Raise(UpdateBoosterDataEvent());
    return;
  }
}

Routine UIProgressItem::ShowClaim(std::vector<RolledChest> chests) {
  vfxButton->SetActive(true);
  // The button stays visible during the burst, so its handlers are removed to keep further taps
  // from reaching OnClick.
  if (const Ref<Button> button = object->GetComponentInChildren<Button>()) button->onClick.Clear();
  co_await Seconds(kClaimBurstSeconds);
  claimButton->SetActive(false);

  for (const Reward& reward : item->reward.RewardItems) {
    if (reward.Name() != "Booster" || reward.Tags().at(0) != "Booster") continue;
    trophyPregression->OpenRewardPanel(reward);
    trophyPregression->ClosePanel();
  }
  co_await ShowChests(std::move(chests));
  // Left on, the burst would play again whenever the rung scrolls back into sight.
  co_await Seconds(kClaimBurstSeconds);
  vfxButton->SetActive(false);
}
