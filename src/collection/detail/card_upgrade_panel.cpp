/*
 * Presents an upgrade in two stages. Init runs before the purchase and shows the old level and
 * experience; ShowCardUpgradeScreen runs after it, opens the panel, triggers the animators and
 * starts ShowRows, which adds a row for each changed value and then reveals the continue button.
 * The level text changes only when UpgradePanel_AnimationEvents calls UpdateValues. Both stages go
 * through Follow, which keeps the unit and card that the later steps read.
 */
#include "collection/detail/card_upgrade_panel.h"

#include "collection/cards_upgrade_config.h"
#include "collection/detail/dragon_figures.h"
#include "collection/detail/ui_unit_attribute.h"
#include "collection/detail/ui_unit_info.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "core/ui/prematch_popup_manager.h"
#include "engine/engine.h"

REGISTER(CardUpgradePanel) {
  FIELDS(upgradeData, panel, unitName, unitLevel, unitCardsCount, unitCardsCountBar, unitIcon, background,
         levelBackground, attributesParent, attribute, upgradeAvailColor, upgradeNotAvail, blueArrow, greenArrow,
         attackIcon, m_ContinueButton, m_TimeInAttributeSpwan, attributespwanAnimTime);
  METHODS(Hide, OnClickContinueButton);
}
REGISTER(UpgradePanel_AnimationEvents) {
  FIELDS(unitInfo);
  METHODS(TriggerChanges);
}
REGISTER(CardUpgradePopup) { METHODS(DontShow); }

namespace {
constexpr float kFirstRowDelay = 1;
}

// Has to run before UpdateValues and ShowRows, which use type and card without a check.
void CardUpgradePanel::Follow(Ref<UIUnitInfo> info, CardsUpgradeConfig* upgradeConfig) {
  unitInfo = info;
  cardsUpgradeConfig = upgradeConfig;
  type = info->selectedUnit;
  card = info->selectedCard;
}

void CardUpgradePanel::Init(Ref<UIUnitInfo> info, CardsUpgradeConfig* upgradeConfig) {
  Follow(info, upgradeConfig);
  UpdateValues();
}

// With 15 experience of 30 needed, this shows "15/30", a half-filled bar and the blue arrow; from
// 30 on the arrow is green. At the top there is no next step, so the bar is empty and both arrows
// are hidden.
void CardUpgradePanel::UpdateValues() {
  const UnitSaveData& progress = *card->SavedData;
  const CardRankData& row = cardsUpgradeConfig->RarityRow(type->category);
  const std::optional<int> needed = row.XpToLeave(progress.level);
  const bool ready = row.HasXpToLeave(progress.level, progress.xp);

  unitCardsCount->text = needed ? fmt::format("{}/{}", progress.xp, *needed) : "Max lvl.";
  unitCardsCountBar->SetFill(row.ProgressOf(progress.level, progress.xp));
  unitCardsCountBar->color = ready ? upgradeAvailColor : upgradeNotAvail;
  greenArrow->SetActive(ready);
  blueArrow->SetActive(needed && !ready);
  // Level 2 with a startingLevel of 1 reads "Level 3". The offset comes from upgradeData, while
  // the experience table comes from the config passed to Follow.
  unitLevel->text = fmt::format("Level {}", progress.level + upgradeData->SettingsOf(type->category).startingLevel);
}

void CardUpgradePanel::ShowCardUpgradeScreen(Ref<UIUnitInfo> info, CardsUpgradeConfig* upgradeConfig) {
  panel->SetActive(true);
  Follow(info, upgradeConfig);
  const Unit& unit = *type->unitData;
  unitIcon->sprite = unit.sprite;
  unitName->text = unit.unitName;
  attackIcon->SetActive(unit.useActiveAbility);
  // Clears the rows of the previous upgrade, which would otherwise stay above the new ones.
  for (const Ref<SceneObject>& row : attributesParent->Children()) Destroy(row);
  StartRoutine(ShowRows());
  background->color = type->backgroundColor;
  levelBackground->color = LevelBackgroundColor(*type);
  for (const Ref<Animator>& animator : anims) animator->SetTrigger("Play");
}

Routine CardUpgradePanel::ShowRows() {
  const Unit& unit = *type->unitData;
  const float pause = m_TimeInAttributeSpwan;
  // Stays hidden until the last row is in.
  m_ContinueButton->object->SetActive(false);
  co_await Seconds(kFirstRowDelay);

  // Only what comes on top of the card's own attack.
  const int bonus = unit.mergeDamageBonus.at(0) + unit.manaUpgradeDamageBonus.at(0);
  const auto [oldDamage, damage] = ChangeOf(AttributeType::Damage, bonus);
  // Compared as whole numbers, because that is how the row shows them; a change that vanishes in
  // the conversion gets no row. An old value of zero gets none either.
  if (ToInt(oldDamage) != 0 && ToInt(oldDamage) != ToInt(damage)) {
    const UIUnitAttribute& model = *unitInfo->unitDamage;
    AddRow(model.Title(), ToInt(damage), model.Icon(), model.attributeType);
  }

  const auto [oldInterval, interval] =
      ChangeOf(AttributeType::AttackInterval, unit.attackInterval.at(0) - unit.bonusInterval.at(0));
  if (oldInterval != 0 && interval != oldInterval) {
    // The pause sits inside the condition, so a value that gets no row costs no waiting time.
    co_await Seconds(pause);
    const UIUnitAttribute& model = *unitInfo->unitFireRate;
    AddRow(model.Title(), interval, model.Icon(), model.attributeType);
  }

  for (const AbilityAttribute& ability : unit.attributes) {
    const auto [previous, value] = AbilityChangeOf(ability);
    // Zero also stands for the empty result of AbilityChangeOf, which covers static values and
    // abilities without a figure.
    if (value == 0 || value == previous) continue;
    co_await Seconds(pause);
    AddRow(ability.name, value, ability.icon, ability.attribute);
  }

  co_await Seconds(pause);
  m_ContinueButton->object->SetActive(true);
}

// Relies on the level having been bought already: at level 3 the pair holds the values for levels
// 2 and 3. An attribute without growth returns its base twice, which the callers read as no
// change.
CardUpgradePanel::Change CardUpgradePanel::ChangeOf(AttributeType kind, float base) const {
  const UpgradeAttribute* growth = type->GetAttributes().Find(kind);
  if (!growth) return {base, base};
  const int level = card->SavedData->level;
  return {growth->GetAttrValue(base, level - 1), growth->GetAttrValue(base, level)};
}

CardUpgradePanel::Change CardUpgradePanel::AbilityChangeOf(const AbilityAttribute& ability) const {
  // An empty Change is a pair of zeros, so the caller skips the row.
  if (ability.useStaticValue) return {};
  const auto unchanged = [&](const char* reason) {
    Log::Info("UpdateAbilityAttribute CardUpgradePanel {}{}", reason, EnumName(ability.attribute));
    return Change();
  };
  const Ability* passive = type->unitData->ability;
  if (!passive) return unchanged("unitInfo.SelectedUnit.UnitData.Ability is null attributeType :  ");
  const std::optional<float> base = AbilityFigure(*passive, ability.attribute, 0, 0);
  if (!base) return unchanged("does not have 22 : ");
  // ChangeOf would also report no change for a missing attribute; testing here adds the log entry.
  if (!type->GetAttributes().contains(ability.attribute)) return unchanged("does not have 11 : ");
  return ChangeOf(ability.attribute, *base);
}

void CardUpgradePanel::AddRow(const std::string& title, float value, const Sprite* icon, AttributeType kind) {
  const Ref<UIUnitAttribute> row = Instantiate(attribute, attributesParent);
  ScaleAnimation(row->object, attributespwanAnimTime);
  row->Init(title, Text::Number(value), icon);
  row->attributeType = kind;
}

void CardUpgradePanel::ScaleAnimation(Ref<SceneObject> target, float time) {
  // Set at once, so that the row is not seen at full size before the tween's first step.
  target->SetScale(0);
  // A bounce played in reverse: small hops first, then the leap.
  const auto bounceIn = [target](float left) { target->SetScale(1 - Eased(Ease::OutBounce, left)); };
  // The number runs from 1 down to 0, so the scale goes from 1 - 1 = 0 to 1 - 0 = 1. Linear leaves
  // the bounce as the only easing.
  Tweens::Number(target, 1, 0, time, bounceIn).SetEase(Ease::Linear);
}

void CardUpgradePanel::Hide() {
  // Closing early must end ShowRows, or it would go on adding rows to a hidden panel.
  StopAllRoutines();
  panel->SetActive(false);
  unitInfo->HideInfo();
}

// Reaches the panel through the detail screen. The panel reads the card's live record, so after
// the purchase this brings in the new level.
void UpgradePanel_AnimationEvents::TriggerChanges() { unitInfo->cardUpgradedPanel->UpdateValues(); }

void CardUpgradePopup::DontShow(std::string id) {
  // An id without a popup is ignored.
  if (PrematchPopupManager::PopupData* hint = PrematchPopupManager::Instance->GetPopup(id)) {
    hint->dontShowThisSession = true;
  }
}
