/*
 * Plays one level from the map through the buttons a player would press, first to a defeat and
 * then to a victory, and compares the reward cards with what was set up. A second game then opens
 * the same save and must find the sums of both battles.
 */
#include "campaign/campaign_game.h"
#include "campaign/menu/campaign_displays.h"
#include "collection/units_inventory.h"
#include "playtest/match_player.h"
#include "support/campaign_map.h"

namespace {
int Cards() { return Count(*CampaignManager::Instance->unitsInventory->inventory); }

// The cards of the result screen as "name amount".
std::vector<std::string> ShownRewards() {
  std::vector<std::string> shown;
  for (const Ref<CampaignRewardDisplay>& card : FindAllInScene<CampaignRewardDisplay>()) {
    // A dragon's card is listed by name alone, without an amount.
    shown.push_back(card->rewardName->text + (card->dragonElement ? "" : " " + card->rewardAmount->text));
  }
  return shown;
}

TEST(CampaignJourney, ALossThenAWinPayWhatTheyShowAndOutlastARestart) {
  const SaveFolder save("graduate");
  // The first game is gone before the second one opens the save, so the totals below must have
  // been stored.
  InSeparateRun([&] {
    CampaignGame game(save);
    Campaign_Node& node = game.Node();
    const auto reward = [](const char* type, float amount) {
      return std::vector<CampaignRewardData>{{{&Assets::Get<RewardType>(type), amount}}};
    };
    node.campaignRewardDatas = {
        {{1, reward("rewards/coins", 100)}, {2, reward("rewards/random_rare", 1)}, {3, reward("rewards/dust", 8)}}};
    node.loseRewards = reward("rewards/coins", 7);
    // Starting from zero makes the final 107 the sum of the 7 for the loss and the 100 for the
    // win.
    game.Purse().Set(CurrenciesDataFields::Coins, 0);

    game.Run("tap CampaignTab\ntap Chapter1\ntap Level4/Node/Play\ntap StartBattle\nexpect \"DEFEAT\" 300\nwait 2");
    EXPECT_EQ(ShownRewards(), std::vector<std::string>{"Coins 7"});
    // The map shows each node's best won result: a loss fills no star, and the third node keeps
    // the three of its earlier win.
    game.Run("tap Continue\nwait 2");
    EXPECT_EQ(StarsOnMap(4), 0);
    EXPECT_EQ(StarsOnMap(3), 3);

    // From here the battle is made easy enough to win: one kind of zombie, one per wave, little
    // health and a boss at a twentieth of its health.
    node.creeps = {{node.creeps.front().zombie, 0}};
    node.enemiesPerWave = 1;
    node.startingWaves = 0;
    node.bossHealthMultiplier = 0.05f;
    node.matchConfig->baseCreepHealth = 10;
    game.Run("tap Level4/Node/Play\ntap StartBattle");
    // The loop below ends as soon as no match is running, so without this wait it could finish
    // before the battle begins.
    ASSERT_TRUE(game.WaitUntil(MatchPlayer::InMatch));
    for (MatchPlayer player(game); MatchPlayer::InMatch();) player.Play();
    game.Run("expect \"VICTORY\"\nwait 2");
    // The dragon is drawn at random, so its name has to be read from the manager.
    const std::string dragon = CampaignManager::Instance->rewardedDragons.at(0)->name;
    EXPECT_EQ(ShownRewards(), (std::vector<std::string>{"Coins 100", dragon, "Dust 8"}));
    game.Run("tap Continue\ntap Level5/Node/Play\nexpect \"Chapter 1 - Level 5\"\nwait 6");
  });

  CampaignGame game(save);
  EXPECT_EQ(game.Purse().Get(CurrenciesDataFields::Coins), 107);
  EXPECT_EQ(game.Purse().Get(CurrenciesDataFields::Dust), 8);
  EXPECT_EQ(Cards(), 6);
  EXPECT_EQ(CampaignManager::Instance->profile->PlayerStats().Get(ProfileDataFields::Campaign_Matches), 2);
  // Nine stars from the three earlier nodes and three from this win.
  game.Run("tap CampaignTab\nexpect \"12/30\"");
}
}  // namespace
