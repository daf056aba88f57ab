/*
 * Turns a card's figures into label text, star visibility, a colour and a refusal message, keeping
 * no state between calls. The two stat functions walk the type's attributes, ask StatAt for the
 * value at the card's level and hand it to Show, with a gain where one applies. Labels pair with
 * attributes by position, so the label list needs at least as many entries as the type has
 * attributes.
 */
#include "collection/detail/dragon_figures.h"

#include "abilities/passive/ability.h"
#include "collection/cards_upgrade_config.h"
#include "collection/unit_item_data.h"
#include "engine/engine.h"

namespace {
void Show(Label& label, float value, std::optional<float> gain) {
  label.SetNumber(RoundToInt(value));
  // Without a gain the label keeps just the number; a gain that rounds to 0 still prints as +0.
  if (gain) label.text += fmt::format(" <color=green>+{}</color>", RoundToInt(*gain));
  label.object->SetActive(true);
}
}  // namespace

std::optional<float> AbilityFigure(const Ability& ability, AttributeType attribute, int mergeLevel, int manaLevel) {
  switch (attribute) {
    case AttributeType::AbilityTime: return ability.GetAbilityTime(mergeLevel, manaLevel);
    case AttributeType::AbilityValue: return ability.GetAbilityValue(mergeLevel, manaLevel);
    case AttributeType::AbilityChance: return ability.GetTriggerChace(mergeLevel, manaLevel);
    case AttributeType::AbilityDuration: return ability.GetAbilityDuration(mergeLevel, manaLevel);
    default: return std::nullopt;
  }
}

void ShowStats(const std::vector<Ref<Label>>& labels, const UnitItemData& type, const UnitSaveData& progress,
               int addedLevels) {
  for (int row = 0; row < Count(type.attributes); ++row) {
    const AttributeType attribute = type.attributes[row].attributeType;
    const float value = type.StatAt(attribute, progress, progress.level);
    std::optional<float> gain;
    // The gain is taken before rounding, so 10.4 growing to 12.4 reads 10 +2.
    if (addedLevels > 0) gain = type.StatAt(attribute, progress, progress.level + addedLevels) - value;
    Show(*labels.at(row), value, gain);
  }
}

void ShowRankUpStats(const std::vector<Ref<Label>>& labels, const UnitItemData& type, const UnitSaveData& progress,
                     const CardUpgradeData& settings) {
  for (int row = 0; row < Count(type.attributes); ++row) {
    const float value = type.StatAt(type.attributes[row].attributeType, progress, progress.level);
    // The entry for this row is a percentage on top of the value: 100 on a value of 200 gives 400,
    // and taking the value off leaves a gain of 200.
    Show(*labels.at(row), value, value * (settings.rankupStatsIncrease.at(row) / 100 + 1) - value);
  }
}

void ShowStars(const std::vector<Ref<SceneObject>>& stars, int count) {
  for (int i = 0; i < Count(stars); ++i) stars[i]->SetActive(i < count);
}

Color LevelBackgroundColor(const UnitItemData& type) {
  constexpr float kShade = 0.1f;
  const Color color = type.backgroundColor;
  // Alpha is kept, so only the shade changes: a channel of 0.5 becomes 0.4.
  return {color.r - kShade, color.g - kShade, color.b - kShade, color.a};
}

void ShowRefusal(Ref<SceneObject> banner, std::string text) {
  banner->SetActive(true);
  for (const Ref<TweenAnimation>& animation : banner->GetComponents<TweenAnimation>()) {
    // Other tweens on the banner are left alone; a second refusal while it is showing starts this
    // one again.
    if (animation->id == "NoCoins") animation->Restart();
  }
  banner->GetComponentInChildren<Label>()->text = std::move(text);
}
