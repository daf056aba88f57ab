#pragma once

#include <optional>

#include "collection/materials.h"
#include "collection/unit_stats.h"
#include "engine/assets/asset.h"

struct Sprite;
struct UnitSaveData;

// How the dragons of one rarity progress.
struct CardUpgradeData {
  UnitCategory category = UnitCategory::Common;
  // Added to a card's level wherever it is shown.
  int startingLevel = 0;
  int maxRank = 0;
  // Given up in training, a card yields the base plus the growth for each of its levels.
  int baseSacrificeXP = 0;
  int sacrificeXPGrowth = 0;
  // In percent.
  std::vector<float> rankupStatsIncrease;
};

// What levels cost, and how many there are.
struct CardRankData {
  int levelLimit = 0;
  // The step from level L consumes xpRequired[L + 1] and costs goldRequired[L].
  std::vector<int> xpRequired;
  std::vector<int> goldRequired;
  // By bracket of ten levels.
  std::vector<int> dustPrices;

  // The experience for the step from this level; nothing at the top.
  std::optional<int> XpToLeave(int level) const;
  // False at the top.
  bool HasXpToLeave(int level, int xp) const;
  // How full the experience bar is; empty at the top.
  float ProgressOf(int level, int xp) const;
};

struct MaterialData {
  MaterialCategory category = MaterialCategory::Herb;
  int count = 0;
};

// What one rank-up takes.
struct MaterialList {
  std::vector<MaterialData> materialDatas;
};

// The rank-ups of one rarity, by the rank that is left.
struct MaterialRequirements {
  UnitCategory category = UnitCategory::Common;
  std::vector<MaterialList> materialDatas;
};

// The tables behind levelling, training and ranking up.
class CardsUpgradeConfig : public Asset {
 public:
  // By rarity.
  std::vector<CardUpgradeData> cardsUpgradeNumber;
  std::vector<MaterialRequirements> materialRequirements;
  // By rarity for the costs, by rank for the level cap.
  std::vector<CardRankData> cardRanks;
  // By material counter.
  std::vector<const Sprite*> materialSprites;
  std::vector<std::string> materialNames;

  const CardUpgradeData& SettingsOf(UnitCategory rarity) const {
    return cardsUpgradeNumber.at(static_cast<int>(rarity));
  }
  const CardRankData& RarityRow(UnitCategory rarity) const { return cardRanks.at(static_cast<int>(rarity)); }
  const CardRankData& RankRow(int rank) const { return cardRanks.at(rank); }
  // At or past the last level of its rank.
  bool IsAtLevelCap(const UnitSaveData& progress) const;
};
