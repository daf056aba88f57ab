/*
 * Lets the player pick up to ten other cards, previews what their experience would buy the chosen
 * dragon, then spends them. Init must come first, as it sets the card that the rest works on and
 * makes a tile for each other owned card. The tiles call AddDragon and RemoveDragon, which keep
 * expGained in step and run UpdateDisplay; that sets canSacrifice, addedLevels and
 * maxLevelReached. CheckDragons goes on to SacrificeDragons directly or by way of a warning. The
 * result screen follows after a delay and takes its bar from this menu.
 */
#include "collection/training/ui_unit_sacrifice_menu.h"

#include "collection/collection_analytics_events.h"
#include "collection/detail/dragon_figures.h"
#include "collection/training/ui_unit_item_minimal.h"
#include "collection/ui/ui_units_selection_screen.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "core/ui/panel_events.h"
#include "engine/engine.h"

REGISTER(UIUnitSacrificeMenu) {
  FIELDS(selectedUnitsNumberText, percentageText, levelsGainedText, goldCostText, dustCostText, displayLevelText,
         baseStatsTexts, levelUpArrow, sacrificeWarningPopUp, levelUpVfx, sacrificeCompleteMenu, dragonExpBar,
         btnDisabledSprite, sacrificeButton, unitsInventory, cardsUpgradeConfig, tileTemplate, selectionScreen,
         unitCardObjects, VFXDragonIcon, sacrificeFailedInfo, unitsParent);
  METHODS(CheckDragons, SacrificeDragons, HidePopUp, HideInfo);
}
REGISTER(UIUnitSacrificeComplete) {
  FIELDS(levelText, levelsGainedText, xpText, baseStatsTexts, dragonExpBar, selectedUnitImage, levelUpArrow);
  METHODS(HideInfo);
}

namespace {
constexpr float kEffectSeconds = 2.5f;
constexpr Color kTooDear = Color::Hex(0xff4d5e);

// Empty without a gain, so that the label does not read +0.
std::string LevelsText(int levels) { return levels > 0 ? fmt::format("+{}", levels) : ""; }
}  // namespace

void UIUnitSacrificeMenu::OnEnable() {
  Panels::Announce(object->name, Ref(object), [this] { HideInfo(); });
}

void UIUnitSacrificeMenu::OnDisable() { Panels::Close(object->name); }

void UIUnitSacrificeMenu::Init(std::shared_ptr<Card> card, UnitItemData* type) {
  selectedUnitCard = std::move(card);
  selectedUnit = type;
  selectedDragons.clear();
  selectedCards.clear();
  expGained = 0;
  ShowSelectedCount();
  sacrificeFailedInfo->SetActive(false);

  unitCardObjects.ShowCard(*type, Progress(), cardsUpgradeConfig->SettingsOf(type->category));
  displayLevelText->SetNumber(Progress().level + 1);
  unitCardObjects.unitLevel->text = displayLevelText->text;
  UpdateDisplay(0);
  FindCandidates();
  BuildTiles();
  ShowTrainButton(false);
}

void UIUnitSacrificeMenu::FindCandidates() {
  cardsInInventory = unitsInventory->inventory;
  cardsAvailableForSacrifice.clear();
  unitsAvailableForSacrifice.clear();
  for (const std::shared_ptr<Card>& card : *cardsInInventory) {
    if (card->ID == selectedUnitCard->ID) continue;
    cardsAvailableForSacrifice.push_back(card);
    // Pushed together, so that one index serves both lists; BuildTiles relies on it.
    unitsAvailableForSacrifice.push_back(unitsInventory->TypeOf(*card));
  }
}

void UIUnitSacrificeMenu::BuildTiles() {
  for (const Ref<UIUnitItemMinimal>& tile : std::exchange(unitsInstantiated, {})) DestroyNow(tile->object);
  unitsParent->anchoredPosition.y = 0;
  for (int i = 0; i < Count(cardsAvailableForSacrifice); ++i) {
    AddTile(cardsAvailableForSacrifice[i], unitsAvailableForSacrifice[i]);
  }
}

void UIUnitSacrificeMenu::AddTile(const std::shared_ptr<Card>& card, UnitItemData* type) {
  const Ref<UIUnitItemMinimal> tile = Instantiate(tileTemplate, unitsParent);
  tile->object->name = type->name;
  tile->unitParentCategory = unitsParent;
  tile->sacrificeMenu = this;
  tile->isInADeck = unitsInventory->deckData->Contains(card->ID) || Contains(*unitsInventory->campaignDeck, card->ID);
  // Free cards move to the front as they are made, so those in a deck end up last: free A, deck B
  // and free C stand as C, A, B.
  if (!tile->isInADeck) tile->object->SetAsFirstSibling();
  tile->Init(type, card, cardsUpgradeConfig->SettingsOf(type->category));
  unitsInstantiated.push_back(tile);
}

int UIUnitSacrificeMenu::ExperienceOf(const Card& card, const UnitItemData& type) const {
  const CardUpgradeData& settings = cardsUpgradeConfig->SettingsOf(type.category);
  // Goes by the trainer's own rarity: a base of 50, a growth of 10 and a total level of 4 give 90.
  return settings.baseSacrificeXP + card.SavedData->TotalLevel() * settings.sacrificeXPGrowth;
}

void UIUnitSacrificeMenu::AddDragon(const std::shared_ptr<Card>& card, UnitItemData* type) {
  expGained += ExperienceOf(*card, *type);
  UpdateDisplay(expGained);
  selectedDragons.push_back(type);
  selectedCards.push_back(card);
  ShowSelectedCount();
  OnCardSelected();
}

void UIUnitSacrificeMenu::RemoveDragon(const std::shared_ptr<Card>& card, UnitItemData* type) {
  expGained -= ExperienceOf(*card, *type);
  UpdateDisplay(expGained);
  // Two picked cards can share a type, so just one entry goes.
  RemoveFirst(selectedDragons, type);
  std::erase_if(selectedCards, [&](const std::shared_ptr<Card>& picked) { return *picked == *card; });
  ShowSelectedCount();
}

void UIUnitSacrificeMenu::ShowSelectedCount() const {
  selectedUnitsNumberText->text = fmt::format("Selected: {}/{}", selectedCards.size(), kMaxTrainers);
}

std::optional<int> UIUnitSacrificeMenu::XpToLeave(int level) const {
  // The rank sets the limit and the rarity sets the prices. With a limit of 10, level 8 can still
  // be left and level 9 cannot.
  if (level + 1 >= cardsUpgradeConfig->RankRow(Progress().rank).levelLimit) return std::nullopt;
  return cardsUpgradeConfig->RarityRow(selectedUnit->category).XpToLeave(level);
}

// Plays the gain forward without changing the card. From level 0 with 20 experience and 260
// gained, prices of 100, 150 and 200 leave 180, then 30, so the preview stops at level 2 with 30.
// The loop asks XpToLeave afresh at each level and also ends when that gives nothing, at the cap.
void UIUnitSacrificeMenu::UpdateDisplay(int gainedExperience) {
  int level = Progress().level;
  int experience = Progress().xp + gainedExperience;
  while (XpToLeave(level) && experience >= *XpToLeave(level)) experience -= *XpToLeave(level++);
  addedLevels = level - Progress().level;
  maxLevelReached = !XpToLeave(level);

  levelsGainedText->text = LevelsText(addedLevels);
  levelUpArrow->SetActive(addedLevels > 0);
  ShowBar(level, experience);

  const Card& card = *selectedUnitCard;
  // Levels cost coins and dust, so a gain in levels has to pass CanLevelUp. The experience check
  // is skipped there, because the trainers' experience is not on the card yet. Without a new
  // level, any gained experience will do.
  canSacrifice = addedLevels > 0 ? selectionScreen->CanLevelUp(card, addedLevels, true) : gainedExperience > 0;
  ShowTrainButton(canSacrifice);
  totalGoldCost = selectionScreen->GetLevelGoldCost(card, addedLevels);
  totalDustCost = selectionScreen->GetLevelDustCost(card, addedLevels);
  ShowCost(*goldCostText, CurrenciesDataFields::Coins, totalGoldCost);
  ShowCost(*dustCostText, CurrenciesDataFields::Dust, totalDustCost);
  UpdateStats(addedLevels);
}

void UIUnitSacrificeMenu::UpdateStats(int levels) { ShowStats(baseStatsTexts, *selectedUnit, Progress(), levels); }

void UIUnitSacrificeMenu::ShowBar(int level, int experience) const {
  const std::optional<int> needed = XpToLeave(level);
  percentageText->text = needed ? fmt::format("{}/{}", experience, *needed) : "Max level";
  // The casts keep the fraction, which integer division would drop.
  dragonExpBar->SetFill(needed ? static_cast<float>(experience) / static_cast<float>(*needed) : 1);
}

void UIUnitSacrificeMenu::ShowCost(Label& label, int currency, int cost) const {
  label.object->SetActive(cost > 0);
  label.SetNumber(cost);
  // Set both ways, because the same label serves each preview.
  label.color = selectionScreen->profileData->Currencies().Has(currency, cost) ? kWhite : kTooDear;
}

void UIUnitSacrificeMenu::ShowTrainButton(bool enabled) const {
  sacrificeButton->object->GetComponent<Image>()->overrideSprite = enabled ? nullptr : btnDisabledSprite;
}

void UIUnitSacrificeMenu::CheckDragons() {
  if (!canSacrifice) {
    // With levels in the preview, the refusal came from CanLevelUp, which left its reason on the
    // selection screen. Otherwise no experience was gained.
    return ShowRefusal(sacrificeFailedInfo,
                       addedLevels > 0 ? selectionScreen->canLevelUpErrorString : "No dragons selected!");
  }
  const auto isRare = [](const UnitItemData* type) { return type->category > UnitCategory::Uncommon; };
  // One trainer above Uncommon is enough to ask first. The call then ends here, with nothing
  // spent.
  if (!bypassWarning && std::ranges::any_of(selectedDragons, isRare)) return sacrificeWarningPopUp->SetActive(true);
  SacrificeDragons();
}

void UIUnitSacrificeMenu::SacrificeDragons() {
  // Read before LevelUpDragon raises it, as addedLevels becomes the difference.
  const int levelBefore = Progress().level;
  for (const std::shared_ptr<Card>& trainer : selectedCards) unitsInventory->RemoveCard(trainer->ID);
  // The sum is emptied as it is handed over, so it cannot be given twice. The experience has to be
  // added before LevelUpDragon, which buys levels with it.
  unitsInventory->AddExp(selectedUnitCard->ID, std::exchange(expGained, 0));
  selectionScreen->LevelUpDragon(*selectedUnitCard, true);
  // The picks stay in selectedCards, because ShowResultScreen sends them with its event.
  selectionScreen->RemoveCards(selectedCards);

  // Dust can run out before the preview's last level.
  addedLevels = Progress().level - levelBefore;
  // Redraws the bar from the real result; ShowResultScreen copies its fill and text.
  ShowBar(Progress().level, Progress().xp);

  HidePopUp();
  HideInfo();
  levelUpVfx->SetActive(true);
  VFXDragonIcon->sprite = selectedUnit->unitData->Portrait();
  CallAfter(kEffectSeconds, &UIUnitSacrificeMenu::ShowResultScreen);
}

void UIUnitSacrificeMenu::ShowResultScreen() {
  levelUpVfx->SetActive(false);
  sacrificeCompleteMenu->Init(dragonExpBar->fill, percentageText->text, addedLevels, *selectedUnitCard, *selectedUnit);
  sacrificeCompleteMenu->object->SetActive(true);
  EventManager::Raise(UNIT_LEVEL_UP(selectedUnitCard, Progress().level, selectedCards));
}

void UIUnitSacrificeComplete::Init(float fill, std::string barText, int levelsGained, const Card& card,
                                   const UnitItemData& type) {
  selectedUnitImage->sprite = type.unitData->Portrait();
  dragonExpBar->SetFill(fill);
  xpText->text = std::move(barText);
  levelText->text = fmt::format("Level {}", card.SavedData->level + 1);
  levelsGainedText->text = LevelsText(levelsGained);
  levelUpArrow->SetActive(levelsGained < 1);
  ShowStats(baseStatsTexts, type, *card.SavedData);
}
