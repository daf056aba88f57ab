#pragma once

#include "collection/unit_stats.h"
#include "engine/scene/scene_object.h"

class Ability;
class Label;
class UnitItemData;
struct CardUpgradeData;
struct UnitSaveData;

// Steps that the detail, level-up, rank-up and training screens share.

// A passive's time, value, chance or duration; nothing for any other attribute.
std::optional<float> AbilityFigure(const Ability& ability, AttributeType attribute, int mergeLevel, int manaLevel);

// These two fill one label for each growth row of the type.
// The card's stats, with the gain of some more levels if there are any.
void ShowStats(const std::vector<Ref<Label>>& labels, const UnitItemData& type, const UnitSaveData& progress,
               int addedLevels = 0);
// The card's stats with the gain of a rank-up.
void ShowRankUpStats(const std::vector<Ref<Label>>& labels, const UnitItemData& type, const UnitSaveData& progress,
                     const CardUpgradeData& settings);

// Shows the first `count` stars and hides the others.
void ShowStars(const std::vector<Ref<SceneObject>>& stars, int count);
// The colour behind a level, a shade darker than the card's.
Color LevelBackgroundColor(const UnitItemData& type);
// Flashes a refusal banner with a text.
void ShowRefusal(Ref<SceneObject> banner, std::string text);
