/*
 * Grants a chest's contents up front and then plays them back as a sequence of cards. Roll clears
 * the last result, and GetUnitsRewards sends the lines through GrantLine, so the payment is
 * complete before any animation starts. ShowChest and ShowChestNew both reset the view in
 * BeginReveal and start a routine that opens the lid, fills each card and waits in PresentCard for
 * NextStep. The line-by-line reveal reads unitRewards, while the dragon-by-dragon one reads
 * rewardedUnits and rewardedCards, which run in parallel.
 */
#include "campaign/chests/chest_manager.h"

#include <numeric>

#include "campaign/rewards/all_reward.h"
#include "campaign/store/store_manager.h"
#include "collection/cards_upgrade_config.h"
#include "collection/collection_events.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "core/analytics/menu_analytics_events.h"
#include "core/profile/profile.h"
#include "core/sound/sound_events.h"
#include "core/util/collection_extensions.h"
#include "engine/engine.h"

REGISTER(ChestManager::CardData) {
  FIELDS(attackIcon, cardLevelObject, cardLevel, cardBackground, cardCountObject, cardCountFill, cardCount,
         levelBackground);
}
REGISTER(ChestManager) {
  FIELDS(unitsInventory, unitsUpgradeConfig, profile, rewardPanel, storeManager, cardObj, rewardsBanner, cardAnim,
         chestBounce, chestPanelCanvas, chestClosedImage, chestOpenedImage, coinImage, gemsImage, cardLeft, plainCard,
         cardImage, cardName, cardRarity, cardNumber, cardData, dragonCard, unitCardObjects, shopPanel, allRewardPanel);
  METHODS(NextStep, OpenChest);
}
REGISTER(TestChest) { FIELDS(animator); }

namespace {
constexpr float kOpeningSeconds = 2.5f;
constexpr float kCardSeconds = 1.25f;

bool IsCurrency(const ChestReward& line) {
  return line.rewardType == ChestRewardType::Coins || line.rewardType == ChestRewardType::Gems;
}
}  // namespace

void ChestManager::OnEnable() { chestPanelCanvas->overrideSorting = true; }

void ChestManager::OnDisable() { chestPanelCanvas->overrideSorting = false; }

// The two lists are emptied here because GetUnitsRewards clears only unitRewards; otherwise the
// dragons of the last chest would be shown again.
RolledChest ChestManager::Roll(const ChestData& chest) {
  rewardsFetched = false;
  rewardedUnits.clear();
  rewardedCards.clear();
  return {chest, GetUnitsRewards(chest)};
}

ChestDraw ChestManager::GetUnitsRewards(const ChestData& chest) {
  // Guards against paying twice when a reveal asks again for a chest that was already rolled.
  if (rewardsFetched) return unitRewards;
  rewardsFetched = true;
  unitRewards.clear();
  for (const ChestReward& line : chest.rewards) GrantLine(line);
  // Raised once after the last line, so listeners see the complete result.
  EventManager::Raise(UpdateInventory());
  return unitRewards;
}

void ChestManager::GrantLine(const ChestReward& line) {
  if (IsCurrency(line)) {
    const bool isCoins = line.rewardType == ChestRewardType::Coins;
    return profile->Currencies().Add(isCoins ? CurrenciesDataFields::Coins : CurrenciesDataFields::Gems, line.amount);
  }

  const bool several = line.rewardType == ChestRewardType::MultipleUnits;
  // Amount counts dragons only for MultipleUnits; a line that names a rarity gives one dragon
  // regardless.
  for (int i = 0; i < (several ? line.amount : 1); ++i) {
    UnitItemData* dragon = CollectionExtensions::Random(several ? GetUnitsByRarityNew(PickRandomRarity(line))
                                                                : GetUnitsByRarity(line.rewardType));
    if (!dragon) continue;
    const std::shared_ptr<Card> card = unitsInventory->AddCard(dragon);
    // Keeps the first dragon for each kind of line. Further ones of a MultipleUnits line are found
    // only in the two lists below.
    if (!unitRewards.contains(line.rewardType)) unitRewards[line.rewardType] = dragon;
    if (!several) continue;
    // Both lists must grow together, since ShowDragon reads them with the same index.
    rewardedUnits.push_back(dragon);
    rewardedCards.push_back(card);
  }
}

// The last point of the roll lies above every weight and counts as Common.
int ChestManager::PickRandomRarity(const ChestReward& line) {
  const std::vector<int>& weights = line.WeightedUnitChance;
  // With weights 70, 25 and 5 the roll runs from 1 to 101: 70 gives rarity 0, 70.5 gives 1 and 96
  // gives 2. Starting at 1 keeps a leading weight of zero from matching in the loop. An empty list
  // yields 0.
  const float roll = Random::Range(1.f, std::accumulate(weights.begin(), weights.end(), 0.f) + 1);
  int sum = 0;
  for (int rarity = 0; rarity < Count(weights); ++rarity) {
    sum += weights[rarity];
    if (static_cast<float>(sum) >= roll) return rarity;
  }
  return 0;
}

std::vector<UnitItemData*> ChestManager::GetUnitsByRarity(ChestRewardType type) const {
  const bool namesRarity = type >= ChestRewardType::CommonUnit && type <= ChestRewardType::LegendaryUnit;
  // The rarity units are consecutive, so subtracting the first gives the rarity: RareUnit is 3,
  // and 3 - 1 = 2. Other kinds count as 0.
  return GetUnitsByRarityNew(namesRarity ? static_cast<int>(type) - static_cast<int>(ChestRewardType::CommonUnit) : 0);
}

std::vector<UnitItemData*> ChestManager::GetUnitsByRarityNew(int rarity) const {
  // A copy of the pointers, so that filtering leaves the inventory itself alone.
  std::vector<UnitItemData*> dragons = unitsInventory->items;
  std::erase_if(dragons, [rarity](const UnitItemData* dragon) { return static_cast<int>(dragon->category) != rarity; });
  return dragons;
}

void ChestManager::ShowChest(const ChestData& chest, std::optional<ChestDraw> draw) {
  BeginReveal(chest, std::move(draw), false);
  StartRoutine(RevealLines());
}

// The cards come from rewardedUnits and not from the draw, so no other chest may be rolled between
// rolling this one and showing it. The offer panel is used unchecked at the end, so it must be
// given.
void ChestManager::ShowChestNew(const ChestData& chest, std::optional<ChestDraw> draw, Ref<SceneObject> offerPanel) {
  BeginReveal(chest, std::move(draw), true);
  getChest = offerPanel;
  StartRoutine(RevealDragons());
}

void ChestManager::BeginReveal(const ChestData& chest, std::optional<ChestDraw> draw, bool dragonByDragon) {
  // Has to come first: a reveal still running would share rewardIndex and nextStep with the new
  // one.
  StopAllRoutines();
  rewards = chest;
  chestClosedImage->sprite = chest.chestClosedSprite;
  chestOpenedImage->sprite = chest.chestOpenedSprite;
  rewardIndex = 0;
  nextStep = false;
  // A given draw has been paid already and is only displayed. Without one the chest is rolled and
  // granted here, unless rewardsFetched is still set.
  unitRewards = draw ? *draw : GetUnitsRewards(chest);
  cardObj->SetActive(false);
  rewardsBanner->SetActive(false);
  plainCard->SetActive(!dragonByDragon);
  dragonCard->SetActive(dragonByDragon);
}

Routine ChestManager::RevealLines() {
  std::vector<ChestReward> lines = rewards.rewards;
  // A dragon line that drew nothing has no face to show. Dropping it before the count keeps the
  // number of cards left correct.
  std::erase_if(
      lines, [this](const ChestReward& line) { return !IsCurrency(line) && !unitRewards.contains(line.rewardType); });

  totalRewards = Count(lines);
  co_await OpenLid();
  for (; rewardIndex < totalRewards; ++rewardIndex) {
    ShowLine(lines[rewardIndex]);
    co_await PresentCard();
  }
  // Nothing from here on waits, so the view closes, the listeners hear and the summary opens in
  // one go.
  object->SetActive(false);
  OnOpeningDone();
  rewardPanel->Show();
}

Routine ChestManager::RevealDragons() {
  totalRewards = Count(rewardedUnits);
  co_await OpenLid();
  rewardsBanner->SetActive(true);
  for (; rewardIndex < totalRewards; ++rewardIndex) {
    ShowDragon();
    co_await PresentCard();
  }
  getChest->SetActive(false);
  object->SetActive(false);
  OnOpeningDone();
  storeManager->BackToStore();
}

Routine ChestManager::OpenLid() {
  Sounds::Play("OpenChest");
  co_await Seconds(kOpeningSeconds);
}

Routine ChestManager::PresentCard() {
  // Counts the cards after this one: with 3 in total, the first shows 2.
  cardLeft->SetNumber(totalRewards - rewardIndex - 1);
  Sounds::Play("RewardChest");
  cardObj->SetActive(true);
  cardAnim->Play("overall_animation 1");
  co_await Seconds(kCardSeconds);
  // A tap during the lid or the minimum time is remembered, so the card then gives way as soon as
  // that time is up. Several taps count as one, because the flag is cleared once per card.
  co_await Until([this] { return nextStep; });
  nextStep = false;
}

void ChestManager::ShowLine(const ChestReward& line) {
  // Null means a currency line, which decides the face below.
  const UnitItemData* dragon = unitRewards.GetOr(line.rewardType, nullptr);
  const bool isCoins = line.rewardType == ChestRewardType::Coins;
  cardData.attackIcon->SetActive(dragon && dragon->unitData->useActiveAbility);
  if (cardData.cardCountObject) cardData.cardCountObject->SetActive(false);
  cardData.cardLevelObject->SetActive(false);
  if (dragon) {
    cardImage->sprite = dragon->unitImage;
    cardName->text = dragon->name;
    cardRarity->text = EnumName(dragon->category);
    cardNumber->text = "Lv. 1";
    cardData.cardBackground->color = dragon->backgroundColor;
    chestBounce->SetTrigger("bounce");
  } else {
    cardImage->sprite = isCoins ? coinImage : gemsImage;
    cardName->text = isCoins ? "Coins" : "Gems";
    cardRarity->text.clear();
    cardNumber->text = fmt::format("x{}", line.amount);
    // Gems keep the card as the line before left it.
    if (isCoins) cardData.cardBackground->color = kRewardYellow;
  }

  if (rewards.name != "Shop Chest") return;
  const std::string name = dragon ? dragon->name : isCoins ? "Coin" : "Gem";
  // The index counts the cards shown, which can differ from the line's place in the chest when
  // lines were dropped.
  EventManager::Raise(STORE_CHEST_COLLECT_ITEM(rewardIndex, dragon ? "Card" : "Currency", name, line.amount));
}

void ChestManager::ShowDragon() {
  const UnitItemData& dragon = *rewardedUnits.at(rewardIndex);
  const UnitSaveData& progress = *rewardedCards.at(rewardIndex)->SavedData;
  unitCardObjects.ShowCard(dragon, progress, unitsUpgradeConfig->SettingsOf(dragon.category));
  // Must follow ShowCard so that the label reads 1 whatever the saved progress is.
  unitCardObjects.unitLevel->text = "1";
  cardRarity->text = EnumName(dragon.category);
  chestBounce->SetTrigger("bounce");

  // One line can give many dragons, so an index past the last line falls back to the first: with a
  // single line of 5, all five cards report that line's amount.
  const ChestReward& line = rewards.rewards.at(HasIndex(rewards.rewards, rewardIndex) ? rewardIndex : 0);
  EventManager::Raise(STORE_CHEST_COLLECT_ITEM(rewardIndex, "Card", dragon.name, line.amount));
}
