/*
 * Lets the scripted MatchPlayer play on its own and checks that it uses the kinds of move a person
 * has, respects what covers the screen and keeps a human pace. The first test calls Play move by
 * move on a quiet match; the second plays whole matches, with and without the attack system, until
 * the main menu is back.
 */
#include "playtest/match_player.h"

#include "battle/plain_match.h"
#include "core/analytics/match_analytics_events.h"

TEST(MatchPlayers, MakeEveryKindOfMoveButNoneThroughACover) {
  PlainMatch game({.attackSystem = true});
  game.SetAttackPods({0}, game.player);
  const Heard<PVP_UNIT_MERGE> merges;
  const Heard<PVP_UNIT_UPGRADE> upgrades;
  const Heard<PVP_UNIT_DESTROY> dumps;
  MatchPlayer player(game);
  const auto play = [&](int moves) {
    for (int i = 0; i < moves; ++i) player.Play();
  };

  // Without resources the player cannot summon, which leaves moving the benched dragon to the
  // attack pod.
  game.player->resourcesManager->SetResources(0);
  game.Place("Dusk", 4, game.opponent);
  const Ref<Tower> benched = game.Place("Cinder", 4);
  play(10);
  ASSERT_TRUE(benched->IsOnAttackPod());
  benched->SetActiveAbilityCharge(1e6f);
  play(2);
  EXPECT_FALSE(benched->activeAbilityCharged);

  game.player->resourcesManager->SetResources(1000000);
  const Ref<SceneObject> cover = game.Spawn("{use: ui/canvas, with: {order: 30}, children: [{use: ui/dimmer}]}");
  play(10);
  // Ten moves under the cover must not spend anything.
  EXPECT_EQ(game.player->resourcesManager->resources, 1000000);
  Destroy(cover);
  play(200);
  EXPECT_FALSE(merges.empty() || upgrades.empty() || dumps.empty());
  EXPECT_GT(game.player->boosterUseCount, 0);
}

class WholeMatch : public testing::TestWithParam<bool> {};

TEST_P(WholeMatch, BothSidesBuildUpAndTheMatchPlayerKeepsAPersonsPace) {
  TestMatch game({.attackSystem = GetParam(), .waves = true, .bot = true});
  float lastPress = -1;
  game.onFrame.Add([&] {
    // Presses lie at least half a second apart, less a small tolerance. Starting at -1 lets the
    // first press pass.
    if (Input::PointerPressed()) EXPECT_GE(Time::RealNow() - std::exchange(lastPress, Time::RealNow()), 0.499f);
  });
  // A merged dragon counts as all the summons that went into it.
  const auto summons = [](const PlayerManager& side) {
    int count = 0;
    // A tower of merge level 2 counts as 1 << 2 = 4 summons.
    for (const Ref<Tower>& tower : side.Towers()) count += 1 << tower->mergeLevel;
    return count;
  };
  std::array<int, 2> most{};
  game.onFrame.Add([&] {
    if (!MatchPlayer::InMatch()) return;
    most = {std::max(most[0], summons(*game.player)), std::max(most[1], summons(*game.opponent))};
  });
  MatchPlayer(game).PlayMatch();
  EXPECT_GE(std::ranges::min(most), 5);
  EXPECT_EQ(Scenes::ActiveName(), "Main-UI");
}

INSTANTIATE_TEST_SUITE_P(AttackSystem, WholeMatch, testing::Bool());
