/*
 * Checks whether the game's rewards cover the collection, by paying them out and seeing what is
 * still missing. Both checks first have the campaign pay into the shared collection, then look for
 * gaps: dragons against the inventory and the chests, materials against their counters and the
 * ladder. The payment stays in the collection, so whatever runs afterwards finds it richer.
 */
#include "balance/supply.h"

#include "campaign/campaign_manager.h"
#include "campaign/chests/chest_inventory.h"
#include "campaign/ladder/ladder.h"
#include "campaign/model/campaign_node.h"
#include "collection/cards_upgrade_config.h"
#include "collection/rank_up/ui_unit_rankup_menu.h"
#include "collection/units_inventory.h"
#include "engine/engine.h"

namespace {
constexpr int kVisitsToEachNode = 40;

UnitsInventory& Collection() { return Assets::Get<UnitsInventory>("units_inventory"); }

// Has the campaign pay every node's rewards again and again, as it does for a player who returns to them.
void FarmCampaign() {
  for (const Campaign_Node* node : Assets::All<Campaign_Node>()) {
    for (int visit = 0; visit < kVisitsToEachNode; ++visit) {
      for (const Reward& reward : node->GetAllRewards()) {
        if (reward.Name() != "Experience") CampaignManager::Instance->GiveReward(reward, node->rewardMultiplier);
      }
    }
  }
}

// A rarity is sold if one chest with a price gives it a weight above zero in its first reward. The
// rarity's number is its position in the weights, and a list too short to reach it counts as zero.
bool IsSold(UnitCategory rarity) {
  const auto sells = [rarity](const ChestData& chest) {
    const std::vector<int>& weights = chest.rewards.at(0).WeightedUnitChance;
    const int row = static_cast<int>(rarity);
    return chest.price != ChestData::kNotForSale && HasIndex(weights, row) && weights[row] > 0;
  };
  return std::ranges::any_of(Assets::Get<ChestInventory>("chests").items, sells);
}

// Adds up each bracket and milestone once. A bundle of 50 adds 50 to the total of whichever
// material is asked about, not a share of it.
int FromLadder(const std::string& material) {
  int total = 0;
  const auto add = [&](const Milestone& step) {
    for (const Reward& reward : step.reward.RewardItems) {
      // On the ladder, a bundle of materials pays every kind.
      if (reward.Tags().at(0) == material || reward.Name() == "Upgrade Materials") total += ToInt(reward.amount);
    }
  };
  const ProgressionSystem& ladder = Assets::Get<ProgressionSystem>("ladder");
  std::ranges::for_each(ladder.brackets, add);
  std::ranges::for_each(ladder.milestones, add);
  return total;
}
}  // namespace

std::vector<std::string> Supply::UnobtainableDragons() {
  FarmCampaign();
  std::vector<std::string> missing;
  for (const UnitItemData* type : Collection().items) {
    const bool owned = std::ranges::count(*Collection().inventory, type->name, &Card::CardName) > 0;
    if (!owned && !IsSold(type->category)) missing.push_back(type->name);
  }
  return missing;
}

std::vector<std::string> Supply::ShortMaterials() {
  const CardsUpgradeConfig& tables = *Collection().cardsUpgradeConfig;
  std::array<int, kMaterialCount> needed{};
  for (const UnitItemData* type : Collection().items) {
    const std::vector<MaterialList>& ranks =
        tables.materialRequirements.at(static_cast<int>(type->category)).materialDatas;
    // The entry at a rank is the price of leaving it, so a top rank of 5 reads entries 0 to 4.
    for (int rank = 0; rank < tables.SettingsOf(type->category).maxRank; ++rank) {
      for (const MaterialData& cost : ranks.at(rank).materialDatas) {
        needed.at(UIUnitRankupMenu::CounterOf(cost.category, *type)) += cost.count;
      }
    }
  }

  // A copy, because the farming changes the live counters and the comparison below needs their old
  // values.
  const std::vector<int> before = *Collection().materials;
  FarmCampaign();
  std::vector<std::string> lacking;
  for (int i = 0; i < kMaterialCount; ++i) {
    // A counter that the campaign raised can be farmed without end. The others must be met by the
    // ladder alone: 250 given against 300 needed is listed as 250/300.
    const bool endless = Collection().materials->at(i) > before.at(i);
    const int given = FromLadder(tables.materialNames.at(i));
    if (!endless && given < needed[i])
      lacking.push_back(fmt::format("{} {}/{}", tables.materialNames[i], given, needed[i]));
  }
  return lacking;
}
