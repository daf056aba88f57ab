/*
 * Fills a panel with reward entries and reveals them one after another. Each Show variant appends
 * its entries to spawnedReward and then calls Open, which lays them out, hides them and starts the
 * Reveal routine. DestroyItemList ends the cycle by stopping the reveal and emptying the list;
 * until it runs, further Show calls add to the entries already there.
 */
#include "campaign/rewards/all_reward.h"

#include "campaign/chests/chest_manager.h"
#include "campaign/ladder/ladder.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "core/text/localisation.h"
#include "engine/engine.h"

REGISTER(RewardInfo) { FIELDS(rewardName, rewardCount, rewardImage, backgroundImage, attackIcon); }
REGISTER(AllReward) {
  FIELDS(chest, CardInfoPrefab, parent, coinImage, unitsInventory, blastVFX, bannerObj, MainPanel, ContinueButton,
         canvas, defaultOrder, waitBanner);
  METHODS(DestroyItemList);
}

namespace {
constexpr float kBlastSeconds = 1;
}

void RewardInfo::UpdateUI(const std::string& name, int count, const Sprite* sprite, Color background,
                          bool showAttackIcon) {
  rewardCount->text = fmt::format("X{}", count);
  rewardName->text = name;
  rewardImage->sprite = sprite;
  backgroundImage->color = background;
  attackIcon->SetActive(showAttackIcon);
}

void AllReward::Show() {
  for (const ChestReward& line : chest->ChestRewards().rewards) {
    // A line whose type is neither coins nor a key of UnitsRewards gets no entry.
    if (line.rewardType == ChestRewardType::Coins) {
      AddCoins(line.amount, coinImage);
    } else if (const UnitItemData* dragon = chest->UnitsRewards().GetOr(line.rewardType, nullptr)) {
      AddDragon(*dragon, line.amount, dragon->unitImage);
    }
  }
  Open(kSummaryPace);
}

void AllReward::ShowNew() {
  // Nothing is grouped here: a dragon listed twice gets two entries of X1.
  for (const UnitItemData* dragon : chest->rewardedUnits) AddDragon(*dragon, 1, dragon->unitImage);
  Open(kSummaryPace);
}

void AllReward::Show(const Milestone& milestone) {
  AddRewards(milestone.reward.RewardItems, 1);
  Open(kMilestonePace);
}

void AllReward::Show(const std::vector<Reward>& rewards, float multiplier) {
  AddRewards(rewards, multiplier);
  Open(kSummaryPace);
}

void AllReward::AddRewards(const std::vector<Reward>& rewards, float multiplier) {
  for (const Reward& reward : rewards) {
    // Every reward needs at least one tag, since the first one picks the dragon or the text to
    // show.
    const std::string& tag = reward.Tags().at(0);
    // An amount of 4 with a multiplier of 1.5 shows X6 for a dragon, while coins stay at X4.
    const int count = ToInt(reward.amount * multiplier);
    if (tag == "Coins") {
      AddCoins(ToInt(reward.amount), reward.Icon());
    } else if (reward.Name() == "Unit") {
      // A tag that the inventory does not know is skipped without an entry.
      if (const UnitItemData* dragon = unitsInventory->FindType(tag)) AddDragon(*dragon, count, reward.Icon());
    } else if (reward.Name() != "Chest") {
      // A type's name is a key such as "Currency"; its first tag is what the player calls it.
      AddEntry()->UpdateUI(Localisation::T(tag), count, reward.Icon(), kRewardYellow, false);
    }
  }
}

// The entry joins the list at once, so that Open can hide it and DestroyItemList can destroy it.
Ref<RewardInfo> AllReward::AddEntry() { return spawnedReward.emplace_back(Instantiate(CardInfoPrefab, parent)); }

void AllReward::AddCoins(int amount, const Sprite* icon) {
  containCoins = true;
  AddEntry()->UpdateUI("Coins", amount, icon, kRewardYellow, false);
}

void AllReward::AddDragon(const UnitItemData& dragon, int count, const Sprite* picture) {
  AddEntry()->UpdateUI(dragon.name, count, picture, dragon.backgroundColor, dragon.unitData->useActiveAbility);
}

// A chest's lines join those of the claim that it came with, and the reveal starts over.
void AllReward::Open(Pace pace) {
  isOpen = true;
  MainPanel->SetActive(true);
  for (const Ref<SceneObject>& part : {blastVFX, bannerObj, ContinueButton}) part->SetActive(false);

  // Every entry takes its place now, so that none moves as the next appears.
  const Ref<LayoutGroup> layout = parent->GetComponent<LayoutGroup>();
  for (const Ref<RewardInfo>& entry : spawnedReward) entry->object->SetActive(true);
  layout->Arrange();
  // With the layout off, the positions just set hold while entries are switched on one by one.
  // Nothing here turns it on again, so Open depends on calling Arrange itself.
  layout->SetEnabled(false);
  for (const Ref<RewardInfo>& entry : spawnedReward) entry->object->SetActive(false);

  // An older reveal still running would show the entries and the button on its own schedule,
  // alongside the new one.
  revealing.Stop();
  revealing = StartRoutine(Reveal(pace));
}

Routine AllReward::Reveal(Pace pace) {
  // At the summary pace with five entries, the banner comes after 1 second, the first entry at 1.8
  // and the button at 2.3.
  blastVFX->SetActive(true);
  co_await Seconds(kBlastSeconds);
  bannerObj->SetActive(true);
  co_await Seconds(pace.afterBanner);
  for (int i = 0; i < Count(spawnedReward); ++i) {
    spawnedReward[i]->object->SetActive(true);
    co_await Seconds(pace.betweenEntries);
  }
  ContinueButton->SetActive(true);
}

void AllReward::DestroyItemList() {
  // The reveal goes first, because it walks spawnedReward by index and would switch the button on
  // again at its end.
  revealing.Stop();
  ContinueButton->SetActive(false);
  for (const Ref<RewardInfo>& entry : spawnedReward) {
    entry->object->SetActive(false);
    Destroy(entry->object);
  }
  spawnedReward.clear();
  isOpen = false;
  containCoins = false;
}
