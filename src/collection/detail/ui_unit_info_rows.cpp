// The detail screen's attribute rows, and the three previews that change them.

#include "collection/cards_upgrade_config.h"
#include "collection/detail/dragon_figures.h"
#include "collection/detail/ui_unit_attribute.h"
#include "collection/detail/ui_unit_info.h"
#include "collection/unit.h"
#include "collection/unit_item_data.h"
#include "engine/engine.h"

// Replaces the ability rows with one for each of the dragon's attributes, in the same order, since
// UpdateAbilityAttribute matches them by index. The values stay empty until that method fills
// them.
void UIUnitInfo::BuildAbilityRows() {
  // The member is emptied before the loop, so it does not list rows that are being destroyed.
  for (const Ref<UIUnitAttribute>& row : std::exchange(instantiatedAttributes, {})) DestroyNow(row->object);
  for (const AbilityAttribute& attribute : selectedUnit->unitData->attributes) {
    const Ref<UIUnitAttribute> row = Instantiate(attributeTemplate, attributesParent);
    row->Init(attribute.name, "", attribute.icon);
    row->attributeType = attribute.attribute;
    if (selectedSpritePack) {
      row->SetBackgroundSprite(selectedSpritePack->infoStat);
      row->SetTitleColor(selectedSpritePack->textColor);
    }
    instantiatedAttributes.push_back(row);
  }
}

std::vector<Ref<UIUnitAttribute>> UIUnitInfo::GetAllAttributes() const {
  std::vector<Ref<UIUnitAttribute>> all = defaultAttributes;
  all.insert(all.end(), instantiatedAttributes.begin(), instantiatedAttributes.end());
  return all;
}

void UIUnitInfo::UpdateAbilityAttribute() {
  for (int i = 0; i < Count(instantiatedAttributes); ++i) {
    ShowAbilityRow(*instantiatedAttributes[i], selectedUnit->unitData->attributes.at(i));
  }
}

// Compares the plain figure with a preview. Without merge or mana steps the preview is the next
// level, in green; with them it is the same level with those steps applied, in blue.
void UIUnitInfo::ShowAbilityRow(UIUnitAttribute& row, const AbilityAttribute& attribute) const {
  const bool green = !PreviewsMatch();
  // A new value of 0 tells the row that there is nothing to compare.
  if (attribute.useStaticValue) return row.SetText(attribute.staticValue, 0, green, false);

  const AttributeType kind = attribute.attribute;
  const Ability* ability = selectedUnit->unitData->ability;
  const auto figure = [&](int merge, int mana) -> std::optional<float> {
    if (kind == AttributeType::Damage) return std::nullopt;
    // A saved base stat comes before the ability's figure and ignores both steps.
    if (const std::optional<float> stat = Progress().baseStats.Of(kind)) return stat;
    return ability ? AbilityFigure(*ability, kind, merge, mana) : std::nullopt;
  };
  const std::optional<float> base = figure(0, 0);
  if (!base) return row.SetText(0, 0, green, false);
  // Has a value whenever `base` has one, because that depends on the kind, the saved stats and the
  // ability, not on the steps.
  const float shown = *figure(mergeLevel, upgradeLevel);

  const int level = Progress().level;
  const UpgradeAttribute* growth = selectedUnit->GetAttributes().Find(kind);
  const float next = growth ? growth->GetAttrValue(shown, green ? level + 1 : level) : 0;
  // Without growth by level the raw figures are compared, so a base of 4 that a merge step raises
  // to 5 shows 4 and +1.
  if (Approximately(next, 0)) return row.SetText(*base, shown, green, false);
  row.SetText(growth->GetAttrValue(*base, level), next, green, false);
}

void UIUnitInfo::UpdateDefaultAttributes(int increment) {
  const Unit& unit = *selectedUnit->unitData;
  const UnitStats& stats = Progress().baseStats;
  const auto valueOf = [&](AttributeType attribute, int merge, int mana) -> float {
    switch (attribute) {
      case AttributeType::Damage:
        // Both bonuses add to the saved attack: 20 with bonuses of 5 and 3 gives 28. Step 0 reads
        // the first entry of each table, so none of them may be empty.
        return stats.attack + unit.mergeDamageBonus.at(merge) + unit.manaUpgradeDamageBonus.at(mana);
      case AttributeType::AttackInterval:
        // Here the bonuses are taken away, so a better dragon has a smaller number: 1.5 less 0.2
        // and 0.1 gives 1.2, shown with the down arrow.
        return selectedUnit->stats.fireRate - unit.attackInterval.at(merge) - unit.bonusInterval.at(mana);
      // A stat that the card lacks becomes 0, which hides its row.
      default: return stats.Of(attribute).value_or(0);
    }
  };
  for (const Ref<UIUnitAttribute>& row : defaultAttributes) {
    if (row->dontChange) continue;
    const AttributeType kind = row->attributeType;
    UpdateAttributesValues(row, kind, valueOf(kind, 0, 0), valueOf(kind, mergeLevel, upgradeLevel), increment);
  }
}

void UIUnitInfo::UpdateAttributesValues(Ref<UIUnitAttribute> row, AttributeType attribute, float current, float next,
                                        int increment) {
  const int level = Progress().level;
  if (const UpgradeAttribute* growth = selectedUnit->GetAttributes().Find(attribute)) {
    // Only values that grow by level are rounded down; others, such as an interval without growth,
    // keep their fraction.
    current = std::floor(growth->GetAttrValue(current, level));
    next = std::floor(growth->GetAttrValue(next, PreviewsMatch() ? level : level + increment));
  }
  // Past the last level of the rank there is no gain to show. With a limit of 10, stored level 9
  // plus 1 reaches it, so both values are made equal.
  if (!PreviewsMatch() && level + increment >= LevelLimit()) next = current;
  row->SetText(current, next, !PreviewsMatch(), false);
  // A row that was inactive skipped the rebuild in SetText and gets it from OnEnable when it is
  // switched on.
  row->object->SetActive(current != 0);
}

void UIUnitInfo::ResetLevelPreview() {
  levelPreviewIncrements = 1;
  const bool atCap = upgradeConfig->IsAtLevelCap(Progress());
  // One is added for counting from 0 and one for the step ahead: stored level 4 offers Lv.6.
  levelPreviewBtnText->text = atCap ? "Max" : fmt::format("Lv.{}", Progress().level + 2);
}

// Moves the preview one level further with each press and wraps to one step after the limit. At
// stored level 6 with a limit of 10 the button reads Lv.8, Lv.9, Lv.10, then Lv.8 again. Ability
// rows are not redrawn, as they look just one level ahead.
void UIUnitInfo::AddTenLevels() {
  if (upgradeConfig->IsAtLevelCap(Progress())) return;
  const int shownLevel = Progress().level + 1;
  levelPreviewIncrements = shownLevel + levelPreviewIncrements < LevelLimit() ? levelPreviewIncrements + 1 : 1;
  levelPreviewBtnText->text = fmt::format("Lv.{}", shownLevel + levelPreviewIncrements);
  UpdateDefaultAttributes(levelPreviewIncrements);
}

void UIUnitInfo::AddMergeLevel() {
  // The interval table sets how many steps there are, so the merge damage table and the icons need
  // at least as many entries. With 4 entries, step 3 goes back to 0.
  mergeLevel = (mergeLevel + 1) % Count(selectedUnit->unitData->attackInterval);
  upgradeIconImage->sprite = upgradeIcon.at(mergeLevel);
  UpdateDefaultAttributes(1);
  UpdateAbilityAttribute();
}

void UIUnitInfo::AddUpgradeLevel() {
  const int levels = Count(selectedUnit->unitData->manaUpgradeDamageBonus);
  upgradeLevel = (upgradeLevel + 1) % levels;
  // With 3 entries the button reads L.1, L.2, MAX and then L.1 again. The mana interval table must
  // be as long as this one.
  mergeBtnText->text = upgradeLevel + 1 == levels ? "MAX" : fmt::format("L.{}", upgradeLevel + 1);
  UpdateDefaultAttributes(1);
  UpdateAbilityAttribute();
}

// Puts merge and mana back to their first step without redrawing the value rows, so callers must
// bring about a redraw afterwards. Needs selectedUnit to be set.
void UIUnitInfo::ResetInGameUpgrade() {
  mergeLevel = 0;
  upgradeLevel = 0;
  upgradeIconImage->sprite = upgradeIcon.at(0);
  mergeBtnText->text = "L.1";
  const Unit& unit = *selectedUnit->unitData;
  if (unitType->object->ActiveSelf()) unitType->SetText(unit.unitType);
  if (unitTargeting->object->ActiveSelf()) unitTargeting->SetText(unit.targeting.targetingType);
}
