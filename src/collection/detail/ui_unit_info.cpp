/*
 * Runs the popup for one dragon, from opening it to paying for its upgrades. ShowInfoPopUp stores
 * the unit and card, subscribes UpdateUI to the change callbacks of the card's progress, and draws
 * everything once. The upgrade and developer actions then write to that progress and leave the
 * redraw to the callbacks. HideInfo unsubscribes before it clears the unit, since the drawing code
 * reads both. The level, merge and mana previews are shared state that has to be reset when
 * another dragon is shown.
 */
#include "collection/detail/ui_unit_info.h"

#include "abilities/active/active_ability.h"
#include "abilities/passive/ability.h"
#include "collection/cards_upgrade_config.h"
#include "collection/detail/card_upgrade_panel.h"
#include "collection/detail/dragon_figures.h"
#include "collection/detail/ui_unit_attribute.h"
#include "collection/rank_up/ui_unit_rankup_menu.h"
#include "collection/training/ui_unit_sacrifice_menu.h"
#include "collection/ui/ui_unit_item.h"
#include "collection/ui/ui_units_selection_screen.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "core/sound/sound_events.h"
#include "core/text/localisation.h"
#include "core/ui/panel_events.h"
#include "core/ui/toast_message.h"
#include "engine/engine.h"

REGISTER(UIUnitInfo) {
  FIELDS(canvas, unitsSelectionScreen, infoPanel, sacrificeMenu, rankupMenu, cardUpgradedPanel);
  FIELDS(unitName, unitLevel, unitSecondLevel, unitDescription, unitActiveAbilityDescription, unitCardsCount,
         unitRarity, unitPower, AATargeting, AAPotencyTitle, AAPotencyValue, healthText, defenseText, damageText,
         levelPreviewBtnText, mergeBtnText, upgradeCostText);
  FIELDS(unitIcon, bigUnitIcon, unitBackground, levelBackground, unitCardsCountBar, upgradeIconImage, upgradeIcon,
         m_UpgradeArrowIcon, passiveIcon, activeIcon, activeStar, buttonDisabledSprite, m_UpgradeArrowSpriteGreen,
         m_UpgradeArrowSpriteBlue, m_EnableSprite, m_DisableSprite, upgradeAvailColor, upgradeNotAvail);
  FIELDS(attackIcon, activeAbility, stars, sacrificeButton, selectCardButton, rankupButton, noCoinsAnim);
  FIELDS(attributeTemplate, attributesParent, defaultAttributes, unitType, unitTargeting, unitDamage, unitFireRate,
         pager, pageDots, infoRarityImages, infoSpritePacks);
  METHODS(HideInfo, ShowPageDot, UpgradeCard, SelectCard, OpenSacrificeMenu, OpenRankupMenu, AddTenLevels,
          AddMergeLevel, AddUpgradeLevel, AddCards, SetMaxLevel, LevelUp);
}

namespace {
constexpr float kUpgradeSoundDelay = 0.25f;
constexpr int kDeveloperMaterials = 5;

// The button's own object must carry the Image, as the result is dereferenced at once.
Image& LookOf(Ref<Button> button) { return *button->object->GetComponent<Image>(); }
}  // namespace

void UIUnitInfo::OnCreate() {
  cardUpgradedPanel->anims = cardUpgradedPanel->panel->GetComponentsInChildren<Animator>(true);
}

// Has to run before a dragon is shown: the settings, level limit and cost display all read this
// pointer, which starts as null.
void UIUnitInfo::OnEnable() { upgradeConfig = unitsSelectionScreen->cardsUpgradeConfig; }

const CardUpgradeData& UIUnitInfo::Settings() const { return upgradeConfig->SettingsOf(selectedUnit->category); }

// The limit depends on rank and is one above the highest stored level, because stored levels count
// from 0: a limit of 10 allows levels 0 to 9.
int UIUnitInfo::LevelLimit() const { return upgradeConfig->RankRow(Progress().rank).levelLimit; }

bool UIUnitInfo::IsInDeck() const { return Contains(unitsSelectionScreen->EditedDeck(), selectedUnit); }

void UIUnitInfo::ShowInfoPopUp(UnitItemData* unit, std::shared_ptr<Card> card, Ref<UIUnitItem> unitItem) {
  // Comes before BuildAbilityRows, which takes the new rows' background and title colour from the
  // pack chosen here.
  SetRarityColors(unit->element);
  infoPanel->SetActive(true);
  noCoinsAnim->SetActive(false);

  const bool hasActiveAbility = unit->unitData->useActiveAbility;
  attackIcon->SetActive(hasActiveAbility);
  activeAbility->SetActive(hasActiveAbility);
  // The last dot belongs to the active ability's page, so it goes away together with that page.
  pageDots.back()->object->SetActive(hasActiveAbility);
  // The previous dragon may have been left on a page that this one lacks.
  pager->JumpToPage(0);

  // Must come before selectedCard is replaced. Progress() reads that card, so later the callbacks
  // would be removed from the new card and the old one would go on redrawing this popup.
  StopFollowingCard();
  selectedUnit = unit;
  selectedCard = std::move(card);
  for (Callback<>* change : Progress().Changes()) change->Add(this, &UIUnitInfo::UpdateUI);

  // SelectCard calls through this widget, so its button is hidden when there is none.
  selectCardButton->object->SetActive(static_cast<bool>(unitItem));
  selectedItemUI = unitItem;
  // The merge and mana steps index tables of the dragon's own length, so steps left from the last
  // dragon must be cleared before UpdateUI reads the tables.
  ResetInGameUpgrade();
  unitBackground->color = unit->backgroundColor;
  levelBackground->color = LevelBackgroundColor(*unit);
  // Also needed before UpdateUI, which pairs the ability rows with the dragon's attributes by
  // index.
  BuildAbilityRows();
  UpdateUI();
  // Opened under the object's name, which is the name HideInfo closes. The callback leads to
  // HideInfo too, so closing from the panel side also ends the subscription.
  EventManager::Raise(DisplayPanel(object->name, object, canvas, {}, [this] { HideInfo(); }));
}

// The callbacks go first, since a change of progress after selectedUnit is cleared would make
// UpdateUI draw from a null unit. The card itself is kept.
void UIUnitInfo::HideInfo() {
  StopFollowingCard();
  infoPanel->SetActive(false);
  selectedUnit = nullptr;
  Panels::Close(object->name);
}

void UIUnitInfo::StopFollowingCard() {
  if (!selectedCard) return;
  for (Callback<>* change : Progress().Changes()) change->RemoveAll(this);
}

void UIUnitInfo::ShowPageDot(int page) { pageDots.at(page)->SetIsOn(true); }

// Redraws the whole popup from the card's progress, both on opening and on each change callback.
// The level preview starts again at one step, which is why the default rows get an increment of 1,
// while merge and mana steps stay as they are.
void UIUnitInfo::UpdateUI() {
  UpdateStars();
  LookOf(selectCardButton).sprite = IsInDeck() ? m_DisableSprite : m_EnableSprite;
  ShowDragon();
  ShowActiveAbility();
  ShowExperience();
  ShowUpgradeCost();
  ResetLevelPreview();
  UpdateDefaultAttributes(1);
  UpdateAbilityAttribute();
}

void UIUnitInfo::UpdateStars() { ShowRankStars(stars, activeStar, Progress().rank, Settings().maxRank); }

void UIUnitInfo::ShowDragon() {
  const Unit& unit = *selectedUnit->unitData;
  const int level = Progress().level;
  unitIcon->sprite = unit.sprite;
  bigUnitIcon->sprite = unit.Portrait();
  passiveIcon->sprite = selectedUnit->passiveIcon;
  unitName->text = Localisation::T(unit.unitName);
  unitDescription->text = Localisation::T(unit.unitName + "_Description");
  unitRarity->text = Localisation::T(EnumName(selectedUnit->category) + "_Card");
  // Stored levels count from 0, so the shown number adds the starting level of the card's
  // category: stored 4 with a starting level of 1 reads 5.
  unitLevel->SetNumber(level + Settings().startingLevel);
  unitSecondLevel->text = unitLevel->text;
  unitPower->SetNumber(selectedUnit->Power(Progress()));

  const auto stat = [&](AttributeType attribute) {
    // Rounded down, as the grown values in the attribute rows are, so 12.8 reads 12 in both
    // places.
    return FloorToInt(selectedUnit->StatAt(attribute, Progress(), level));
  };
  healthText->SetNumber(stat(AttributeType::DragonHealth));
  defenseText->SetNumber(stat(AttributeType::Defense));
  damageText->SetNumber(stat(AttributeType::Damage));
}

void UIUnitInfo::ShowActiveAbility() {
  const ActiveAbility* active = selectedUnit->unitData->activeAbility;
  if (!selectedUnit->unitData->useActiveAbility || !active) return;

  activeIcon->sprite = selectedUnit->activeIcon;
  unitActiveAbilityDescription->text = Localisation::T(active->abilityName);
  AATargeting->text = EnumName(active->targetingType);
  // The first entry of each list is shown, and an empty list counts as 0. Damage wins when it is
  // not 0; otherwise potency is shown without its sign, so an amount of -30 reads 30.
  const int damage = active->damageMultiplier.empty() ? 0 : active->damageMultiplier.front();
  const int potency = active->ability && !active->ability->amount.empty() ? active->ability->amount.front() : 0;
  AAPotencyTitle->text = damage != 0 ? "Damage:" : "Potency:";
  AAPotencyValue->SetNumber(damage != 0 ? damage : std::abs(potency));
}

void UIUnitInfo::ShowExperience() {
  const UnitSaveData& progress = Progress();
  const CardRankData& row = upgradeConfig->RarityRow(selectedUnit->category);
  const std::optional<int> needed = row.XpToLeave(progress.level);
  // Either table can stop the card: its rarity may have no further level, or its rank may not
  // allow one. When neither does, `needed` holds a value, which the experience text below relies
  // on.
  const bool atCap = !needed || !upgradeConfig->RankRow(progress.rank).XpToLeave(progress.level);
  const bool ready = row.HasXpToLeave(progress.level, progress.xp);

  // These are only looks: the buttons still answer, and say why not.
  LookOf(sacrificeButton).overrideSprite = atCap ? buttonDisabledSprite : nullptr;
  // Ranking up looks available only at the cap and below the top rank; a null override brings back
  // the button's normal sprite.
  LookOf(rankupButton).overrideSprite = atCap && progress.rank < Settings().maxRank ? nullptr : buttonDisabledSprite;

  unitCardsCount->text = atCap ? "Max lvl." : fmt::format("{} / {}", progress.xp, *needed);
  unitCardsCountBar->SetFill(atCap ? 0 : row.ProgressOf(progress.level, progress.xp));
  unitCardsCountBar->color = ready ? upgradeAvailColor : upgradeNotAvail;
  m_UpgradeArrowIcon->object->SetActive(!atCap);
  m_UpgradeArrowIcon->sprite = ready ? m_UpgradeArrowSpriteGreen : m_UpgradeArrowSpriteBlue;
}

void UIUnitInfo::ShowUpgradeCost() {
  upgradeCostText->object->SetActive(!upgradeConfig->IsAtLevelCap(Progress()));
  upgradeCostText->text = fmt::format("<sprite=0>{}", unitsSelectionScreen->GetLevelGoldCost(*selectedCard, 1));
  const int dust = unitsSelectionScreen->GetLevelDustCost(*selectedCard, 1);
  // A cost without dust shows gold alone.
  if (dust > 0) upgradeCostText->text += fmt::format(" <sprite=1>{}", dust);
}

// Pays for one level and applies it. Nothing is charged until CanLevelUp has agreed, and the costs
// are asked for while the card still has its old level, because they are worked out from the card.
void UIUnitInfo::UpgradeCard() {
  UIUnitsSelectionScreen& rules = *unitsSelectionScreen;
  if (!rules.CanLevelUp(*selectedCard, 1, false)) return ShowRefusal(noCoinsAnim, "Not enough coins / exp!");

  cardUpgradedPanel->Init(this, upgradeConfig);
  // Clears the merge and mana previews first, so that the redraw after the level change shows the
  // gain of the next level.
  ResetInGameUpgrade();
  const int experience = rules.GetLevelExpCost(*selectedCard, 1);
  const int dust = rules.GetLevelDustCost(*selectedCard, 1);
  Wallet& wallet = rules.profileData->Currencies();
  wallet.Substract(CurrenciesDataFields::Coins, rules.GetLevelGoldCost(*selectedCard, 1));
  if (dust > 0) wallet.Substract(CurrenciesDataFields::Dust, dust);
  // The popup and the card's widget follow these two.
  Progress().SetLevel(Progress().level + 1);
  // Experience beyond the cost is carried over: 70 with a cost of 50 leaves 20.
  Progress().SetXP(Progress().xp - experience);

  cardUpgradedPanel->ShowCardUpgradeScreen(this, upgradeConfig);
  StartRoutine(PlayUpgradeSound());
}

Routine UIUnitInfo::PlayUpgradeSound() {
  co_await Seconds(kUpgradeSoundDelay);
  Sounds::Play("CardUpgraded");
}

void UIUnitInfo::SelectCard() {
  if (IsInDeck()) return ShowRefusal(noCoinsAnim, selectedUnit->name + " is already in deck!");
  // Both must be 0 for a card to count as locked, so one with no copies left but a raised level
  // can still be picked.
  if (Progress().quantity == 0 && Progress().level == 0) {
    return ShowRefusal(noCoinsAnim, selectedUnit->name + " is locked");
  }
  // Closed first, so that the picked card is what the back key reaches next.
  HideInfo();
  // HideInfo clears the unit but not this widget, so it can still be used here.
  selectedItemUI->OnSelect();
}

void UIUnitInfo::OpenSacrificeMenu() {
  if (upgradeConfig->IsAtLevelCap(Progress())) {
    return ToastMessage::Instance->ShowToast("Dragon is already at max level!");
  }
  sacrificeMenu->object->SetActive(true);
  // The menu gets the same card object that the popup follows, so progress made there redraws the
  // popup through the callbacks.
  sacrificeMenu->Init(selectedCard, selectedUnit);
}

// Needs a rank below the top and a card at its level cap. The rank is checked first, so a fully
// ranked card gets its own message whatever its level.
void UIUnitInfo::OpenRankupMenu() {
  if (Progress().rank >= Settings().maxRank) {
    return ToastMessage::Instance->ShowToast("Dragon is already at maximum rank!");
  }
  if (!upgradeConfig->IsAtLevelCap(Progress())) return ToastMessage::Instance->ShowToast("Rank up not available!");
  rankupMenu->object->SetActive(true);
  rankupMenu->Init(selectedCard, selectedUnit);
}

// The amount goes to experience; the card's quantity is not touched.
void UIUnitInfo::AddCards(int amount) { Progress().SetXP(Progress().xp + amount); }

// Goes to the highest level of the present rank, one below the limit as levels count from 0, and
// adds the same number to every material counter.
void UIUnitInfo::SetMaxLevel() {
  Progress().SetLevel(LevelLimit() - 1);
  for (int& counter : *unitsSelectionScreen->unitsInventory->materials) counter += kDeveloperMaterials;
}

void UIUnitInfo::LevelUp(int levels) {
  // Bounded by the rarity's experience table and not by rank: with 10 entries, level 8 plus 5 ends
  // at 9. A negative step lowers the level, down to 0 at the least.
  const int lastLevel = Count(upgradeConfig->RarityRow(selectedUnit->category).xpRequired) - 1;
  Progress().SetLevel(Clamp(Progress().level + levels, 0, lastLevel));
}
