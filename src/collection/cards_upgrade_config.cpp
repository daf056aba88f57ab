/*
 * Answers how far a card is from its next level and whether its rank lets it go further. The
 * experience questions all rest on XpToLeave, so they agree on where the table ends.
 */
#include "collection/cards_upgrade_config.h"

#include "collection/card.h"
#include "engine/engine.h"

REGISTER_ENUM(MaterialType, RedHerb, RedScales, BlueHerb, BlueScales, GreenHerb, GoldenHerb, PurpleHerb, PurpleScales,
              GreenScales, GoldenScales, Horn1, Horn2, Horn3, Horn4, Horn5);
REGISTER_ENUM(MaterialCategory, Herb, Scale, Horn);

REGISTER(PlayerMaterials) { FIELDS(type, count); }
REGISTER(CardUpgradeData) {
  FIELDS(category, startingLevel, maxRank, baseSacrificeXP, sacrificeXPGrowth, rankupStatsIncrease);
}
REGISTER(CardRankData) { FIELDS(levelLimit, xpRequired, goldRequired, dustPrices); }
REGISTER(MaterialData) { FIELDS(category, count); }
REGISTER(MaterialList) { FIELDS(materialDatas); }
REGISTER(MaterialRequirements) { FIELDS(category, materialDatas); }
REGISTER(CardsUpgradeConfig) {
  FIELDS(cardsUpgradeNumber, materialRequirements, cardRanks, materialSprites, materialNames);
}

std::optional<int> CardRankData::XpToLeave(int level) const {
  // With xpRequired {0, 10, 30}, level 0 needs 10 and level 1 needs 30; level 2 would read index
  // 3, so it is the top.
  if (!HasIndex(xpRequired, level + 1)) return std::nullopt;
  return xpRequired[level + 1];
}

bool CardRankData::HasXpToLeave(int level, int xp) const {
  const std::optional<int> needed = XpToLeave(level);
  return needed && xp >= *needed;
}

float CardRankData::ProgressOf(int level, int xp) const {
  const std::optional<int> needed = XpToLeave(level);
  // At level 1 of that table, 15 experience gives 15 / 30 = 0.5. More than enough is clamped to a
  // full bar.
  return needed ? Clamp01(static_cast<float>(xp) / static_cast<float>(*needed)) : 0;
}

bool CardsUpgradeConfig::IsAtLevelCap(const UnitSaveData& progress) const {
  // Levels count from 0, so a limit of 10 is reached at level 9. A rank outside the table makes
  // RankRow throw.
  return progress.level + 1 >= RankRow(progress.rank).levelLimit;
}
