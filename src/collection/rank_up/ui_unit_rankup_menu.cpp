/*
 * Shows what a dragon's next rank needs and gives, and carries the rank-up out. Init takes the
 * card and its type and must run before the other steps, which read both. It ends in
 * ShowMaterials, which compares the counters with the needs of the current rank and sets
 * canRankup. CheckRankup then opens the confirmation or a toast, RankUp pays and changes the
 * card's saved data, and ShowRankScreen hands the result to the second screen. The check and the
 * payment both go through Requirements and CounterOf, so they look at the same counters.
 */
#include "collection/rank_up/ui_unit_rankup_menu.h"

#include "collection/collection_analytics_events.h"
#include "collection/detail/dragon_figures.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "core/ui/panel_events.h"
#include "core/ui/toast_message.h"
#include "engine/engine.h"

REGISTER(UIMaterialDisplay) { FIELDS(materialImage, materialQuantityText, materialName, missingColor); }
REGISTER(UIUnitRankupMenu) {
  FIELDS(dragonImages, disabledBtnSprite, currentLevelText, currentStatsTexts, rankupStatsTexts, currentRankStars,
         nextRankStars, materialTemplate, rankupWarningPopup, rankUpBtn, unitsInventory, rankupCompleteMenu,
         materialsHolder, cardsUpgradeConfig);
  METHODS(CheckRankup, RankUp, HidePopUp, HideInfo);
}
REGISTER(UIUnitRankupComplete) {
  FIELDS(baseStatsTexts, selectedUnitImage, stars, cardsUpgradeConfig);
  METHODS(HideInfo);
}

namespace {
constexpr int kActiveAbilityLine = 5;
constexpr int kCountersPerElement = 2;
}  // namespace

void UIMaterialDisplay::Init(int counter, const Sprite* sprite, int needed, const UnitsInventory& inventory) {
  const int owned = inventory.materials->at(counter);
  materialImage->sprite = sprite;
  materialName->text = inventory.cardsUpgradeConfig->materialNames.at(counter);
  materialQuantityText->text = fmt::format("{}/{}", owned, needed);
  // The colour is set only on a shortage, as ShowMaterials makes new displays each time and none
  // has to be set back.
  if (owned < needed) materialQuantityText->color = missingColor;
}

int UIUnitRankupMenu::CounterOf(MaterialCategory category, const UnitItemData& type) {
  if (category != MaterialCategory::Horn) {
    // Herb and scale counters stand in pairs: an element of value 3 has its herb at 6 and its
    // scale at 7.
    return kCountersPerElement * static_cast<int>(type.element) + static_cast<int>(category);
  }
  const int firstHorn = static_cast<int>(MaterialType::Horn1);
  // Up to Uncommon, all types share the first horn, counter 10. Above it the category's value is
  // the offset, so value 3 gives counter 13.
  return type.category <= UnitCategory::Uncommon ? firstHorn : firstHorn + static_cast<int>(type.category);
}

void UIUnitRankupMenu::OnEnable() {
  Panels::Announce(object->name, Ref(object), [this] { HideInfo(); });
}

void UIUnitRankupMenu::OnDisable() { Panels::Close(object->name); }

void UIUnitRankupMenu::Init(std::shared_ptr<Card> card, UnitItemData* type) {
  selectedUnitCard = std::move(card);
  selectedUnit = type;
  const UnitSaveData& progress = *selectedUnitCard->SavedData;

  for (const Ref<Image>& image : dragonImages) image->sprite = type->unitData->Portrait();
  currentLevelText->text = fmt::format("Level {}", progress.level + 1);
  // Ranks are stored from 0, so rank 0 asks for one star here and two for the next rank.
  ShowStars(currentRankStars, progress.rank + 1);
  ShowStars(nextRankStars, progress.rank + 2);
  ShowStats(currentStatsTexts, *type, progress);
  ShowRankUpStats(rankupStatsTexts, *type, progress, cardsUpgradeConfig->SettingsOf(type->category));
  currentStatsTexts.at(kActiveAbilityLine)->text = fmt::format("Lv. {}", progress.aaRank + 1);
  rankupStatsTexts.at(kActiveAbilityLine)->text = fmt::format("Lv. {}", progress.aaRank + 2);
  ShowMaterials();
}

const std::vector<MaterialData>& UIUnitRankupMenu::Requirements() const {
  const int rarity = static_cast<int>(selectedUnit->category);
  const MaterialRequirements& ranks = cardsUpgradeConfig->materialRequirements.at(rarity);
  return ranks.materialDatas.at(selectedUnitCard->SavedData->rank).materialDatas;
}

void UIUnitRankupMenu::ShowMaterials() {
  for (const Ref<SceneObject>& item : std::exchange(instantiatedItems, {})) DestroyNow(item);
  canRankup = true;
  for (const MaterialData& material : Requirements()) {
    const int counter = CounterOf(material.category, *selectedUnit);
    const Ref<UIMaterialDisplay> item = Instantiate(materialTemplate, materialsHolder);
    item->Init(counter, cardsUpgradeConfig->materialSprites.at(counter), material.count, *unitsInventory);
    instantiatedItems.push_back(item->object);
    // One shortage is enough to block; a rank that needs nothing leaves it true.
    if (unitsInventory->materials->at(counter) < material.count) canRankup = false;
  }
  // Only the look changes here; CheckRankup does the refusing and shows the toast.
  rankUpBtn->object->GetComponent<Image>()->overrideSprite = canRankup ? nullptr : disabledBtnSprite;
}

void UIUnitRankupMenu::CheckRankup() {
  if (!canRankup) return ToastMessage::Instance->ShowToast("Materials missing!");
  rankupWarningPopup->SetActive(true);
}

void UIUnitRankupMenu::RankUp() {
  HidePopUp();
  // The materials were counted for one rank only.
  if (!std::exchange(canRankup, false)) return;

  // Paid before the rank goes up, because Requirements picks its row by the saved rank and would
  // then give the next rank's needs.
  for (const MaterialData& material : Requirements()) {
    unitsInventory->materials->at(CounterOf(material.category, *selectedUnit)) -= material.count;
  }
  // The new base grows from the stats at the old level, so this has to come before the level is
  // cleared.
  RaiseBaseStats();
  UnitSaveData& progress = *selectedUnitCard->SavedData;
  progress.SetXP(0);
  progress.SetRank(progress.rank + 1);
  // Must read the level before it is cleared: a dragon at stored level 9 adds 10.
  progress.rankLevels += progress.level + 1;
  progress.SetLevel(0);
  ++progress.aaRank;

  HideInfo();
  CallAfter(0, &UIUnitRankupMenu::ShowRankScreen);
}

void UIUnitRankupMenu::RaiseBaseStats() const {
  UnitSaveData& progress = *selectedUnitCard->SavedData;
  const std::vector<float>& percents = cardsUpgradeConfig->SettingsOf(selectedUnit->category).rankupStatsIncrease;
  const auto raised = [&](AttributeType attribute, float percent) {
    // The percentage comes on top: 200 with 50 percent becomes 300.
    return ToInt(selectedUnit->StatAt(attribute, progress, progress.level) * (percent / 100 + 1));
  };
  progress.baseStats.health = raised(AttributeType::DragonHealth, percents.at(0));
  progress.baseStats.defense = raised(AttributeType::Defense, percents.at(1));
  progress.baseStats.attack = raised(AttributeType::Damage, percents.at(2));
}

void UIUnitRankupMenu::ShowRankScreen() {
  const int rank = selectedUnitCard->SavedData->rank;
  // RankUp has already raised the rank, so adding one gives the stars of the new rank.
  rankupCompleteMenu->Init(rank + 1, *selectedUnitCard, *selectedUnit);
  rankupCompleteMenu->object->SetActive(true);
  EventManager::Raise(UNIT_RANK_UP(selectedUnitCard, rank, 0));
}

void UIUnitRankupComplete::Init(int activeStars, const Card& card, const UnitItemData& type) {
  selectedUnitImage->sprite = type.unitData->Portrait();
  ShowRankUpStats(baseStatsTexts, type, *card.SavedData, cardsUpgradeConfig->SettingsOf(type.category));
  ShowStars(stars, activeStars);
}
