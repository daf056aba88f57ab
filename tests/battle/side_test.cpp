/*
 * Exercises one side of a match: its mana and summon prices, tower upgrades, choice of pods,
 * castle hearts and booster. The tests set prices, trophies or pods to small known numbers, act
 * through taps or direct calls on the player manager, and then compare the state with what the
 * display shows. Settings that are read while a side is set up have to be in place before
 * InitPlayer runs, which is why some tests call it again.
 */
#include "battle/plain_match.h"
#include "battle/sides/side_analytics_events.h"
#include "battle/sides/text_manager.h"
#include "battle/sides/tower_upgrade.h"
#include "board/boosters/booster_base.h"
#include "board/runtime_match_data.h"
#include "campaign/ladder/attack_pods_config.h"
#include "campaign/model/campaign_node.h"
#include "core/profile/profile.h"

namespace {
// Scans the pods by index, so the result is in ascending order whatever order the configuration
// lists them in.
std::vector<int> AttackPodsOf(const PlayerManager& side) {
  std::vector<int> pods;
  for (int i = 0; i < Count(side.towerPods); ++i) {
    if (side.towerPods[i]->IsAttackPod()) pods.push_back(i);
  }
  return pods;
}
}  // namespace

TEST(Sides, SummonsGrowDearerAndTheDisplayFollows) {
  PlainMatch game({.prepare = [](MatchConfig& config) {
    config.initialResource = 45;
    config.baseUnitCost = 20;
    config.unitCostIncrement = 10;
  }});
  ResourcesManager& mana = *game.player->resourcesManager;
  const TextManager& display = *game.player->textManager;
  int filled = 0;
  mana.onManaFilled.Add([&] { ++filled; });
  // The first summon costs 20 of the 45 mana and raises the price to 30. The second tap finds 25
  // and is refused, which leaves one tower and "25/30".
  for (int cell : {0, 1}) game.TapCell(game.match->playerCells.at(cell));
  EXPECT_EQ(game.player->Towers().size(), 1u);
  EXPECT_EQ(display.resourcesText->text, "25/30");
  EXPECT_FLOAT_EQ(display.resourcesBar->fill, 25 / 30.f);
  EXPECT_EQ(display.playerCells.at(0)->color.r, 0.5f);

  for (int kill = 0; kill < 2; ++kill) mana.AddResources(10);
  // The event marks the step across the price: 25 to 35 passes 30 and fires, 35 to 45 is already
  // above it and stays silent.
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(display.playerCells.at(0)->color, kWhite);
  // Taking 60 from 45 stops at zero rather than leaving a debt.
  mana.RemoveResources(60, true);
  EXPECT_EQ(display.resourcesText->text, "0/30");
}

TEST(Sides, UpgradesDoubleInPriceUpToTheTopLevel) {
  PlainMatch game;
  game.config->towerMaxUpgradeLevel = 3;
  ResourcesManager& mana = *game.player->resourcesManager;
  mana.upgradeCost = {30, 30, 30, 30, 30};
  mana.SetResources(80);
  const Heard<PVP_UNIT_UPGRADE> attempts;
  const std::string dragon = game.player->playerUnits.at(2)->name;
  const Ref<TowerUpgradeButton> button = game.player->towerUpgrade->upgradeButtons.at(2);
  game.Tap("Upgrade2");
  EXPECT_TRUE(attempts.empty()) << "nothing has been summoned yet";

  const Ref<Tower> tower = game.Place(dragon, 0);
  // The first tap takes 30 of 80 and doubles this dragon's price to 60. The second fails with 50
  // left but is still reported, unlike the tap made before anything was summoned.
  for (int tap = 0; tap < 2; ++tap) game.Tap("Upgrade2");
  EXPECT_EQ(mana.upgradeCost, (std::vector{30, 30, 60, 30, 30}));
  // Levels count from zero inside and from one on the button, so level 1 reads "2".
  EXPECT_EQ(std::tuple(mana.resources, tower->towerLevel, button->level->text), std::tuple(50, 1, "2"));
  ASSERT_EQ(attempts.size(), 2u);
  EXPECT_TRUE(attempts[0].wasSuccessful && !attempts[1].wasSuccessful);

  mana.SetResources(500);
  for (int tap = 0; tap < 2; ++tap) game.Tap("Upgrade2");
  // One upgrade takes 60 of 500 and reaches the top, level 2 inside and 3 on display. The tap
  // after that costs nothing and reports nothing, so the attempts stop at three.
  EXPECT_EQ(std::tuple(mana.resources, button->cost->text, attempts.size()), std::tuple(440, "Max Lvl", 3u));
  // A tower placed later starts at the level already bought for its dragon.
  EXPECT_EQ(game.Place(dragon, 1)->towerLevel, 2);
}

TEST(Sides, DragonsPreferTheirOwnKindOfPodUntilTheBoardIsFull) {
  PlainMatch game({.attackSystem = true});
  game.SetAttackPods({2, 6}, game.player);
  const auto summon = [&](const char* name) {
    return game.player->AddTower(game.IndexOfType(name), {}, false, false, -1);
  };
  summon("Cinder");
  for (int i = 0; i < 7; ++i) summon("Blossom");
  // Cinder holds one attack pod and the seven Blossoms fill the ordinary ones, so exactly one of
  // pods 2 and 6 is taken. The next Blossom has to accept the other, which fills the board.
  EXPECT_NE(game.Pod(2)->occupied, game.Pod(6)->occupied);
  EXPECT_TRUE(summon("Blossom"));

  EXPECT_FALSE(summon("Cinder"));
  EXPECT_TRUE(game.player->fullTextUI->IsActive());
  game.Wait(2.1f);
  EXPECT_FALSE(game.player->fullTextUI->IsActive());
}

TEST(Sides, WithoutAnOpponentACapturedDragonUsesTheOwnDeck) {
  PlainMatch game;
  game.match->opponent = nullptr;
  // The fourth argument asks for a captured dragon, whose card normally comes from the opponent's
  // deck. With no opponent the player's own card at the same index is used.
  ASSERT_TRUE(game.player->AddTower(game.IndexOfType(game.player->playerUnits.at(3)->name), {}, false, true, -1));
  EXPECT_EQ(game.player->Towers().at(0)->cardData, game.player->playerCards.at(3));
}

TEST(Sides, AttackPodsOpenByTrophiesOrByCampaignNodes) {
  PlainMatch game({.attackSystem = true});
  std::array<Campaign_Node, 3> nodes;
  for (Campaign_Node& node : nodes) node.SaveData = std::make_shared<CampaignNodeSaveData>();
  nodes[0].SaveData->completed = nodes[2].SaveData->completed = true;
  AttackPodsConfig& rules = *game.match->attackPodsConfig;
  rules.firstUnlockedByDefault = true;
  rules.unlockingTrophies = {0, 100, 500, 100, 900};
  rules.nodes = {&nodes[0], &nodes[1], &nodes[2]};
  // With 150 trophies the player gets the list that starts at exactly 150, not the one for 151.
  rules.arenaAttackPods = {{0, {0, 1, 2, 3, 4}}, {150, {4, 5, 6, 7, 8}}, {151, {8, 7, 6, 5, 4}}};
  game.match->profile->OnlineData().Set(OnlineDataFields::Trophies, 150);
  game.match->runtimeMatchData->Opponents().at(1)->onlineData->Set(OnlineDataFields::Trophies, 500);

  for (const bool byNode : {false, true}) {
    rules.unlockByNode = byNode;
    for (const Ref<PlayerManager>& side : {game.player, game.opponent}) {
      game.SetAttackPods({}, side);
      game.match->InitPlayer(side);
    }
    // By trophies, opening stops at the first unmet threshold: 0 and 100 fit 150, 500 does not, so
    // the later 100 is not reached. By nodes the first pod is free and node i opens pod i + 1 of
    // the list, so nodes 0 and 2 add pods 5 and 7.
    EXPECT_EQ(AttackPodsOf(*game.player), byNode ? (std::vector{4, 5, 7}) : (std::vector{4, 5}));
    // This count follows the trophies in both passes, even when the nodes open three pods.
    EXPECT_EQ(game.player->availableAttackPods, 2);
    // Four thresholds fit the rival's 500 trophies, but the pods come from the list for 150. The
    // list for 151 would give 5, 6, 7 and 8.
    EXPECT_EQ(AttackPodsOf(*game.opponent), (std::vector{4, 5, 6, 7}));
  }
}

TEST(Sides, TheCastleLosesHeartsAndItsFallEndsTheMatch) {
  PlainMatch game;
  game.player->TakeDamage(2);
  EXPECT_TRUE(game.player->hearts[0]->IsActive() && !game.player->hearts[1]->IsActive());
  EXPECT_EQ(game.player->heartAnimation->Position(), game.player->hearts[1]->Position());
  EXPECT_FALSE(game.match->matchEnded);
  // One heart is left of three, so the second blow of 2 must stop at zero.
  game.player->TakeDamage(2);
  EXPECT_EQ(game.player->castleHealth, 0);
  EXPECT_TRUE(game.match->matchEnded);
}

TEST(Sides, ABoosterIsReportedOnceEvenAfterASecondSetUp) {
  PlainMatch game;
  game.config->boosterCooldown = 4;
  // The side was already set up once when the match was built. Handlers added twice would show up
  // as doubled counts below.
  game.match->InitPlayer(game.player);
  const Heard<PVP_BOOSTER_ACTIVE> charged;
  const Heard<PVP_BOOSTER_USE> used;
  game.player->booster->SetCurrentCharge(1);
  game.Tap("BoosterButton");
  EXPECT_EQ(std::tuple(charged.size(), used.size(), game.player->boosterUseCount), std::tuple(1u, 1u, 1));
  EXPECT_TRUE(game.player->BoosterCooldown());
  game.Wait(4);
  EXPECT_FALSE(game.player->BoosterCooldown());
}

TEST(Sides, AForcedPodThatIsTakenKeepsItsTower) {
  PlainMatch game;
  const Ref<Tower> first = game.Place("Cinder", 4);
  // Place hands back the tower standing on pod 4, still the Cinder. The count of two shows that
  // the Dusk was put on another pod.
  EXPECT_EQ(game.Place("Dusk", 4), first);
  EXPECT_EQ(Count(game.player->Towers()), 2);
}
