/*
 * Sells chests and gives out a free coin reward on a timer. A chest passes from Offer, which sets
 * up the panel and the buy button, to BuyChest, which takes the coins, and on to ShowChest, which
 * rolls and opens it; the chest member carries the choice along. The reward's state is kept in
 * Prefs so that the wait goes on between runs: OnStart reads it, getTime counts it down, and
 * getCoinPannel hands out the reward and starts the wait again.
 */
#include "campaign/store/store_manager.h"

#include "campaign/chests/chest_manager.h"
#include "campaign/rewards/coin_trophy_manager.h"
#include "campaign/rewards/reward_panel.h"
#include "campaign/store/store_analytics_events.h"
#include "collection/units_inventory.h"
#include "core/analytics/menu_analytics_events.h"
#include "core/profile/profile.h"
#include "core/ui/panel_events.h"
#include "core/ui/popup_events.h"
#include "engine/engine.h"

REGISTER(StoreManager) {
  FIELDS(chestManager, chestInventory, card, profile, getChest, storePannel, openChestPannel, allRewardPanel,
         noCoinPopup, chestImage, chestNameText, buyChestButton, buyChestButtonText, rarityChances, chestCommonQuantity,
         chestRareQuantity, chestEpicQuantity, claimButton, goldButtonText, rPanel, dailyReward, timeToWait,
         quantityCommon, quantityRare, quantityEpic, coinsItem, waitToPress);
  METHODS(ShowChestPannel, ShowChestPannelNew, BackToStore, CloseInfoPopul, checkChest, getCoinPannel, GetMaterials);
}
REGISTER(GoldRewardTime) {}

namespace {
constexpr char kHourKey[] = "FirstHour";
constexpr char kMinuteKey[] = "FirstMinute";
constexpr char kTimestampKey[] = "FirstTimestamp";
constexpr char kClaimableKey[] = "CanGetReward";

constexpr double kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
constexpr int kDeveloperMaterials = 100;
constexpr int kDeveloperDust = 5000;

// Without a timestamp, the last time that the clock showed this minute of the day.
DateTime StoredClaimTime(int firstTime) {
  if (const std::optional<DateTime> stamp = DateTime::Parse(Prefs::GetString(kTimestampKey))) return *stamp;
  const DateTime::Parts now = Clock::LocalNow().Split();
  // Adding a day before the remainder keeps the result from going negative: a claim at 23:30
  // (1410) seen at 00:10 (10) gives (10 - 1410 + 1440) % 1440 = 40 minutes.
  const int minutesAgo =
      (StoreManager::calcToMinutes(now.hour, now.minute) - firstTime + kMinutesPerDay) % kMinutesPerDay;
  // Local time serves only to find the difference. The result is in server time, because lastClaim
  // is compared with the server clock.
  return Clock::ServerNow() + TimeSpan::FromSeconds(-kSecondsPerMinute * minutesAgo);
}
}  // namespace

void StoreManager::OnStart() {
  // No stored hour means no claim so far, and canGetReward keeps its default of true.
  if (!Prefs::Has(kHourKey)) return;
  canGetReward = Prefs::GetInt(kClaimableKey) != 0;
  firstH = Prefs::GetInt(kHourKey) % 24;
  firstM = Prefs::GetInt(kMinuteKey) % kMinutesPerHour;
  lastClaim = StoredClaimTime(calcToMinutes(firstH, firstM));
  getTime();
}

void StoreManager::getTime() {
  // This runs on every fixed update, so a reward that is already waiting skips the sums and the
  // write to Prefs.
  if (!canGetReward) checkTimeDiference();
}

void StoreManager::checkTimeDiference() {
  // A server clock behind the claim counts as no time passed, so the wait shown cannot grow beyond
  // timeToWait hours.
  timePassed = std::max(0, ToInt((Clock::ServerNow() - lastClaim).TotalMinutes()));
  getLeftTime();
}

void StoreManager::getLeftTime() {
  // With timeToWait at 4 and 75 minutes passed, 240 - 75 = 165 minutes are left, shown as "2h :
  // 45m".
  leftTime = timeToWait * kMinutesPerHour - timePassed;
  claimButton->object->GetComponent<Image>()->grey = leftTime > 0;
  if (leftTime > 0) {
    goldButtonText->text = fmt::format("{}h : {}m", leftTime / kMinutesPerHour, leftTime % kMinutesPerHour);
    return;
  }
  canGetReward = true;
  Prefs::SetInt(kClaimableKey, 1);
  goldButtonText->text = "Claim";
  claimButton->interactable = true;
}

void StoreManager::getCoinPannel() {
  if (!canGetReward) return;
  // Closing the panel starts the fly. Readied now, it also pays a player who quits before that.
  CoinTrophyManager::Instance->useTrophy = false;
  CoinTrophyManager::Instance->coinsReward = ToInt(dailyReward.amount);
  rPanel->ShowPanel(dailyReward);

  canGetReward = false;
  lastClaim = Clock::ServerNow();
  const DateTime::Parts local = Clock::LocalNow().Split();
  firstH = local.hour;
  firstM = local.minute;
  Prefs::SetInt(kClaimableKey, 0);
  Prefs::SetInt(kHourKey, firstH);
  Prefs::SetInt(kMinuteKey, firstM);
  Prefs::SetString(kTimestampKey, lastClaim.ToString());
  // Has to follow the changes above: with canGetReward still true it would return at once and
  // leave "Claim" on the button, and with a wait of 0 it stores a 1 that the reset must not
  // overwrite.
  getTime();
  EventManager::Raise(STORE_DAILY_REWARD("Coins", ToInt(dailyReward.amount)));
}

void StoreManager::Offer(const std::string& chestName, bool useNewSystem) {
  chest = chestInventory->GetChestByName(chestName);
  if (!chest) throw std::out_of_range("no chest is named " + chestName);
  chestManager->rewardsFetched = false;
  chestImage->sprite = chest->chestClosedSprite;
  chestNameText->text = chest->name;
  buyChestButtonText->SetNumber(chest->price);
  // A handler left from an earlier offer would run on the same press as the new one.
  buyChestButton->onClick.Clear();
  // The handler reads the chest member when pressed, not now, so the member must still point at
  // the offered chest by then.
  buyChestButton->onClick.Add(this, [this, chestName, useNewSystem] { BuyChest(chestName, *chest, useNewSystem); });
  getChest->SetActive(true);
  storePannel->SetActive(false);
  Panels::Announce(getChest->name, getChest, [this] { BackToStore(); });
}

void StoreManager::ShowChestPannel(const std::string& chestName) {
  Offer(chestName, false);
  if (chestCommonQuantity) chestCommonQuantity->SetNumber(quantityCommon);
  if (chestRareQuantity) chestRareQuantity->SetNumber(quantityRare);
  if (chestEpicQuantity) chestEpicQuantity->SetNumber(quantityEpic);
  // ShowChestPannelNew hides the button for a chest that is not for sale, so it has to be switched
  // on again here.
  buyChestButton->object->SetActive(true);
}

void StoreManager::ShowChestPannelNew(const std::string& chestName) {
  Offer(chestName, true);
  // The chances come from the chest's first reward line alone, and at() throws if there is none.
  const std::vector<int>& weights = chest->rewards.at(0).WeightedUnitChance;
  for (int rarity = 0; rarity < Count(rarityChances); ++rarity) {
    // A rarity beyond the end of the weights counts as 0 and its label is hidden: {70, 30} shows
    // two labels. Weights are printed unscaled, so they read as true percentages only if they add
    // up to 100.
    const int weight = HasIndex(weights, rarity) ? weights[rarity] : 0;
    rarityChances[rarity]->text = fmt::format("{}%", weight);
    rarityChances[rarity]->object->SetActive(weight > 0);
  }
  buyChestButton->object->SetActive(chest->price != ChestData::kNotForSale);
}

void StoreManager::BuyChest(const std::string& chestName, const ChestData& offered, bool useNewSystem) {
  // ShowChestPannel shows the button whatever the price, so the marker for "not for sale" must be
  // caught before it is compared with the balance.
  if (offered.price == ChestData::kNotForSale) return;
  Wallet& currencies = profile->Currencies();
  if (currencies.GetInt(CurrenciesDataFields::Coins) >= offered.price) {
    currencies.Substract(CurrenciesDataFields::Coins, offered.price);
    chest = &offered;
    return ShowChest(useNewSystem);
  }

  if (noCoinPopup) noCoinPopup->SetActive(true);
  buyChestButton->onClick.Clear();
  EventManager::Raise(STORE_CHEST_PURCHASE(false, offered.price, {}, chestName));
  Popups::Show("NotEnoughCoins");
  BackToStore();
}

void StoreManager::ShowChest(bool useNewSystem) {
  // The price has been taken, and another press would take it again.
  buyChestButton->onClick.Clear();
  openChestPannel->SetActive(true);
  // Rolled once and passed on, so that the chest shown and the chest reported are the same draw.
  const RolledChest rolled = chestManager->Roll(*chest);
  if (useNewSystem) {
    chestManager->ShowChestNew(rolled.chest, rolled.draw, getChest);
  } else {
    getChest->SetActive(false);
    chestManager->ShowChest(rolled.chest, rolled.draw);
  }
  storePannel->SetActive(true);
  ReportPurchase(rolled);
}

void StoreManager::ReportPurchase(const RolledChest& rolled) const {
  std::vector<RewardDataAnalytics> entries;
  for (const ChestReward& line : rolled.chest.rewards) {
    RewardDataAnalytics& entry = entries.emplace_back(rolled.Describe(line));
    entry.BaseType = "Shop chest";
    // Only cards and coins keep their names in the report.
    if (!entry.CardData && line.rewardType != ChestRewardType::Coins) entry.Name.clear();
  }
  EventManager::Raise(STORE_CHEST_PURCHASE(true, rolled.chest.price, entries, rolled.chest.name));
}

void StoreManager::BackToStore() {
  Panels::Close(getChest->name);
  getChest->SetActive(false);
  storePannel->SetActive(true);
  openChestPannel->SetActive(false);
  allRewardPanel->SetActive(false);
  getTime();
}

void StoreManager::CloseInfoPopul() {
  if (noCoinPopup) noCoinPopup->SetActive(false);
}

void StoreManager::GetMaterials() {
  for (int& counter : *card->materials) counter += kDeveloperMaterials;
  profile->Currencies().Add(CurrenciesDataFields::Dust, kDeveloperDust);
}
