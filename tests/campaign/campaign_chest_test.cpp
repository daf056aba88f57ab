#include "campaign/campaign_manager.h"
#include "campaign/model/campaign_config.h"
#include "campaign/model/campaign_node.h"
#include "campaign/model/campaigns_container.h"
#include "campaign/progress_game.h"

namespace {
TEST(CampaignChests, AChestWonInBattlePaysWithTheOtherRewardsAndOpensOnTheWayBackToTheMap) {
  ProgressGame game(SaveFolder("graduate"));
  Campaign_Config& chapter = *Assets::Get<CampaignsContainer>("campaigns").campaigns.at(0);
  Campaign_Node& node = *chapter.nodes.at(3);
  RewardType& chest = Assets::Get<RewardType>("rewards/chest_wooden");
  const std::vector<CampaignRewardData> tier = {{{&chest, 1}}, {{&Assets::Get<RewardType>("rewards/dust"), 9}}};
  node.campaignRewardDatas = {{{1, tier}, {2, {}}, {3, {}}}};
  CampaignManager& campaign = *CampaignManager::Instance;
  campaign.SetCampaignChapter(&chapter);
  campaign.SetCampaignNode(&node, true);

  // The battle pays the chest with the rest, before anything is shown.
  const Holdings before = game.Owned();
  campaign.SetWinRewards(1);
  campaign.lastMatchWasCampaign = true;
  const Holdings paid = game.GainedSince(before);
  EXPECT_EQ(paid.at("Coins"), 150);
  EXPECT_EQ(paid.at("Dust"), 9);
  int dragons = 0;
  for (const auto& [name, count] : paid) dragons += game.collection.FindType(name) ? count : 0;
  EXPECT_EQ(dragons, 2);

  // Back on the map, its cards show what it paid, and showing them pays nothing more.
  game.OpenScene("Main-UI");
  Holdings shown = game.TapThroughChests();
  shown["Dust"] = 9;
  EXPECT_EQ(shown, paid);
  EXPECT_EQ(game.GainedSince(before), paid);
  EXPECT_TRUE(campaign.rewardedChests.empty());
  game.Expect("Coins");

  // It opens once.
  game.OpenScene("Main-UI");
  EXPECT_TRUE(game.TapThroughChests().empty());
}
}  // namespace
