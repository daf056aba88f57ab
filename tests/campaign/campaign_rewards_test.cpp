/*
 * Pays campaign rewards straight through the manager and compares the player's whole holdings
 * before and after, so a reward that adds to the wrong place shows as well as one that adds too
 * little. The fixture selects the first open node and gives it simple coin tiers where a test asks
 * for them. The tests at the end look at the data instead: how saved records are bound to nodes,
 * and whether each authored node keeps to the limits of its screens and rewards.
 */
#include <numeric>

#include "battle/zombies/creep.h"
#include "board/boosters/booster_inventory.h"
#include "campaign/campaign_game.h"
#include "collection/player_level_config.h"
#include "collection/units_inventory.h"

namespace {
Reward Make(const std::string& type, float amount) { return {&Assets::Get<RewardType>("rewards/" + type), amount}; }

// All that a campaign reward can add to, by kind of reward.
std::map<std::string, double> Holdings() {
  const CampaignManager& campaign = *CampaignManager::Instance;
  const UnitsInventory& collection = *campaign.unitsInventory;
  // The keys are the names that rewards give themselves, so a test can raise the entry under
  // reward.Name() and expect the rest to stay equal.
  std::map<std::string, double> held = {
      {"Coins", CampaignGame::Purse().Get(CurrenciesDataFields::Coins)},
      {"Dust", CampaignGame::Purse().Get(CurrenciesDataFields::Dust)},
      {"Experience", campaign.profile->OnlineData().Get(OnlineDataFields::XP)},
      {"Upgrade Materials", std::accumulate(collection.materials->begin(), collection.materials->end(), 0)}};
  for (const BoosterItemData* booster : campaign.boosterInventory->items)
    held["Booster"] += booster->SavedData->quantity;
  for (const std::shared_ptr<Card>& card : *collection.inventory) {
    // Dragons are counted by rarity, so a named dragon adds to the same entry as a random one of
    // its kind.
    ++held[fmt::format("Random {} Dragon", EnumName(collection.TypeOf(*card)->category))];
  }
  return held;
}

class CampaignRewards : public testing::Test {
 protected:
  CampaignRewards() {
    game.Select();
    // Level-ups have rewards of their own.
    for (int& needed : campaign.playerLevelConfig->xpRequired) needed = 1'000'000;
  }

  double CoinsFor(const std::function<void()>& result) {
    // Clears what the previous result left in the manager, so that results can follow one another
    // in a test.
    campaign.ResetData();
    const double before = Holdings()["Coins"];
    result();
    return Holdings()["Coins"] - before;
  }
  double CoinsForWin(int stars) {
    return CoinsFor([&] { campaign.SetWinRewards(stars); });
  }
  void SetTiers() {
    // Each sum reveals which tiers were paid: 120 is the first two, 4 is the third alone and 124
    // is all three.
    node.campaignRewardDatas = {{{1, {{Make("coins", 100)}}}, {2, {{Make("coins", 20)}}}, {3, {{Make("coins", 4)}}}}};
    node.rewardMultiplier = 0.5f;
  }

  SaveFolder save{"graduate"};
  CampaignGame game{save};
  // Bound after the game is built, because the manager exists only once the game has been
  // launched.
  CampaignManager& campaign = *CampaignManager::Instance;
  Campaign_Node& node = game.Node();
};

TEST_F(CampaignRewards, EveryAuthoredRewardPaysWhatItLists) {
  std::set<std::string> kinds;
  for (const Campaign_Node* each : Assets::Get<CampaignsContainer>("campaigns").nodes) {
    std::vector<Reward> rewards = each->GetAllRewards();
    for (const CampaignRewardData& entry : each->loseRewards) rewards.push_back(entry.reward);
    for (const Reward& reward : rewards) {
      // Once as listed and once with the node's own multiplier, which can turn an amount into a
      // fraction.
      for (const float multiplier : {1.f, each->rewardMultiplier}) {
        SCOPED_TRACE(fmt::format("{}: {} x{}", each->nodeName, reward.type->assetPath, multiplier));
        std::map<std::string, double> expected = Holdings();
        campaign.GiveReward(reward, multiplier);
        // The amount shown must be whole and at least 1 even after multiplying, and the holdings
        // must grow by exactly that amount and nowhere else.
        const float listed = campaign.rewards.back().amount;
        EXPECT_GE(listed, 1);
        EXPECT_EQ(listed, std::trunc(listed));
        expected[reward.Name()] += listed;
        EXPECT_EQ(Holdings(), expected);
        kinds.insert(reward.Name());
      }
    }
  }
  // Makes sure the loop above really met each of these rarities in the authored nodes.
  for (const char* rarity : {"Common", "Uncommon", "Rare", "Epic", "Legendary"}) {
    EXPECT_TRUE(kinds.contains(fmt::format("Random {} Dragon", rarity))) << rarity;
  }
}

TEST_F(CampaignRewards, DrawsReachEveryDragonAndAllButTheRarestHorns) {
  // Draws are random, so there are enough of them to make missing a dragon or a material by chance
  // very unlikely.
  for (int i = 0; i < 200; ++i) {
    for (const char* type :
         {"random_common", "random_uncommon", "random_rare", "random_epic", "random_legendary", "upgrade_materials"}) {
      campaign.GiveReward(Make(type, 1), 1);
    }
  }
  const std::set<UnitItemData*> drawn(campaign.rewardedDragons.begin(), campaign.rewardedDragons.end());
  EXPECT_EQ(drawn.size(), campaign.unitsInventory->items.size());
  // The first twelve kinds must turn up, and the ones after them must never be drawn.
  for (int i = 0; i < kMaterialCount; ++i) EXPECT_EQ(campaign.unitsInventory->materials->at(i) > 0, i < 12) << i;
}

TEST_F(CampaignRewards, TiersPayOnceUntilTheLastIsClaimed) {
  SetTiers();
  const int chapterStars = game.Chapter(0).SaveData->stars;
  EXPECT_EQ(CoinsForWin(2), 120);
  EXPECT_TRUE(node.SaveData->completed && campaign.isFirstTime);
  // The first tier is already claimed, so a weaker win pays nothing and leaves the best result at
  // two stars.
  EXPECT_EQ(CoinsForWin(1), 0);
  EXPECT_EQ(node.SaveData->winStars, 2);
  EXPECT_EQ(CoinsForWin(3), 4);

  LogCapture log;
  // With all three tiers claimed, a further win pays them all again at half: 50 + 10 + 2 makes 62.
  EXPECT_EQ(CoinsForWin(3), 62);
  EXPECT_EQ(campaign.rewards.at(0).amount, 50);
  EXPECT_EQ(log.Count("Amount changed"), 3);
  // Four wins add three stars in all, since a chapter counts a node's best result and not the sum.
  EXPECT_EQ(game.Chapter(0).SaveData->stars, chapterStars + 3);
}

TEST_F(CampaignRewards, ATierWhoseRollsFailStaysOpenAndALossIgnoresChance) {
  SetTiers();
  // No roll can meet a chance of -1, so the third tier fails each time. The loss below has the
  // same chance and must pay all the same.
  node.campaignRewardDatas[2].rewards[0].chance = -1;
  node.loseRewards = {{Make("coins", 7), -1}};
  EXPECT_EQ(CoinsFor([&] { campaign.SetLoseRewards(); }), 7);
  EXPECT_FALSE(node.SaveData->completed);
  EXPECT_EQ(CoinsForWin(3), 120);
  // While one tier is open the node does not count as fully claimed, so the halved repeat of 60 is
  // not paid either.
  EXPECT_EQ(CoinsForWin(3), 0);
  EXPECT_EQ(node.SaveData->claimedRewards, (std::vector{true, true, false}));
}

TEST_F(CampaignRewards, ANamedDragonIsGivenOnceAndAChestNotAtAll) {
  LogCapture log;
  std::map<std::string, double> expected = Holdings();
  ++expected["Random Uncommon Dragon"];
  // An amount of 5 still gives a single card, which counts as one more uncommon dragon.
  campaign.GiveReward(Make("unit_halo", 5), 1);
  campaign.GiveReward(Make("chest_wooden", 1), 1);
  campaign.GiveReward(Make("random_mythic", 1), 1);
  EXPECT_EQ(Holdings(), expected);
  // All three are listed, though only the first changed the holdings.
  EXPECT_EQ(campaign.rewards.size(), 3u);
  EXPECT_TRUE(log.Has("Chest reward not yet implemented"));
}

TEST(CampaignModel, BindingKeepsOldRecordsAndAddsTheMissing) {
  TestGame game;
  auto& container = Assets::Get<CampaignsContainer>("campaigns");
  std::vector<std::shared_ptr<CampaignConfigSaveData>> chapters;
  std::vector<std::shared_ptr<CampaignNodeSaveData>> nodes;
  // One record belongs to no node, and two share the name of the second node.
  for (const std::string& name : {std::string("Retired"), container.nodes[1]->nodeName, container.nodes[1]->nodeName}) {
    nodes.push_back(std::make_shared<CampaignNodeSaveData>(CampaignNodeSaveData{name, true, 2, {true}}));
  }
  container.SetCampaignData(chapters, nodes);
  // Binding a second time must add no further records.
  container.SetCampaignData(chapters, nodes);

  ASSERT_EQ(chapters.size(), container.campaigns.size());
  EXPECT_TRUE(chapters[0]->unlocked);
  EXPECT_FALSE(chapters[1]->unlocked);
  // The retired record and the duplicate are kept beside one record for each node.
  EXPECT_EQ(nodes.size(), container.nodes.size() + 2);
  // Of two records with the same name the first is used. Its single claim is filled up with false
  // to the three tiers.
  EXPECT_EQ(container.nodes[1]->SaveData, nodes[1]);
  EXPECT_EQ(nodes[1]->claimedRewards, (std::vector{true, false, false}));
  // The first node had no record, so a new one follows the three that were there, at index 3.
  EXPECT_EQ(container.nodes[0]->SaveData, nodes[3]);
  EXPECT_EQ(nodes[3]->claimedRewards, std::vector<bool>(3));
}

TEST(CampaignModel, EveryNodeFitsItsScreensAndItsScene) {
  TestGame game;
  auto& container = Assets::Get<CampaignsContainer>("campaigns");
  for (const Campaign_Config* chapter : container.campaigns) {
    for (Campaign_Node* node : chapter->nodes) {
      SCOPED_TRACE(node->nodeName);
      // Two nodes with the same name would share one entry, and this would fail for one of them.
      EXPECT_EQ(container.NodesDictionary().at(node->nodeName), node);
      EXPECT_EQ(node->lastNode, node == chapter->nodes.back());
      EXPECT_EQ(node->matchConfig->gameMode, GameMode::Campaign);
      // A node that seals half of the grid must do without the booster.
      EXPECT_TRUE(node->disableBooster || !node->matchConfig->useOnlyBlueCells);
      EXPECT_TRUE(node->finalBoss->bossData->isBoss);
      EXPECT_LE(node->miniBosses.size(), 2u);
      for (const OpponentBoss* boss : node->miniBosses) EXPECT_EQ(boss->bossData->type, CreepType::Miniboss);
      // Zombies, minibosses and the final boss together may take up no more than six places.
      EXPECT_LE(node->creeps.size() + node->miniBosses.size() + 1, 6u);
      for (const CampaignNodeRewards& tier : node->campaignRewardDatas) EXPECT_EQ(tier.rewards.size(), 2u);
      // The result screen knows of one material only.
      const std::vector<Reward> rewards = node->GetAllRewards();
      EXPECT_LE(std::ranges::count(rewards, "Upgrade Materials", &Reward::Name), 1);
      // The campaign hands out no chest and no mythic dragon, so a node that promised one would pay nothing.
      std::vector<Reward> paid = rewards;
      for (const CampaignRewardData& entry : node->loseRewards) paid.push_back(entry.reward);
      for (const Reward& reward : paid) {
        EXPECT_NE(reward.Name(), "Chest");
        EXPECT_NE(reward.Name(), "Random Mythic Dragon");
      }
    }
  }
}
}  // namespace
