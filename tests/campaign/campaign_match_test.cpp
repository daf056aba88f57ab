/*
 * Fights campaign battles to check when each boss leaves the row for the path, how much health it
 * brings and how the match ends. The fixture prepares a small node with two minibosses and a final
 * boss. A test adjusts that node, calls Enter, which builds the battle from it, and then moves on
 * by killing zombies until the next boss walks. Match results arrive as events and are collected
 * in a list, so a result reported twice would show. The tests at the end open nodes as they were
 * authored instead.
 */
#include "abilities/bosses/boss_ability.h"
#include "abilities/status/status_effects_manager.h"
#include "battle/zombies/creep.h"
#include "board/grid/gameplay_grid.h"
#include "campaign/campaign_analytics_events.h"
#include "campaign/campaign_game.h"

namespace {
constexpr int kLethal = 1'000'000;

class CampaignMatch : public testing::Test, public Tracked {
 protected:
  CampaignMatch() {
    node.miniBosses = {game.Boss("doctor_volt"), game.Boss("count_daze")};
    node.finalBoss = game.Boss("boulder_bruiser");
    // A boss of 500 stands in the row with 1000 under the multiplier of 2, and walks the path with
    // 1500 under the further 1.5.
    for (OpponentBoss* boss : {node.miniBosses[0], node.miniBosses[1], node.finalBoss}) boss->maxHealth = 500;
    node.bossHealthMultiplier = 2;
    node.bossPathHealthMultiplier = 1.5f;
    node.useMinibosses = true;
    node.miniBossRate = 1;
    node.startingWaves = 0;
    node.totalWaves = 0;
    node.enemiesPerWave = 2;
    node.enemiesAdded = 1;
    node.enemiesMultiplier = 0.5f;
    EventManager::AddListener(this, &CampaignMatch::OnComplete);
  }

  void OnComplete(const CMP_MATCH_COMPLETE& event) { results.push_back(event.win); }

  // Kills ordinary zombies as they come, until `done`.
  bool MowUntil(const std::function<bool()>& done) {
    return game.WaitUntil(
        [&] {
          // Loops over a copy, because a kill can change the path's own list during the loop.
          for (const Ref<Enemy>& zombie : std::vector(game.Path()->enemies)) {
            if (zombie->creepObject->type != CreepType::Normal) continue;
            // Counted before the hit, while the wave number is still the one the zombie was met
            // in.
            ++killedInWave[game.match->waveNumber];
            game.Hit(zombie, kLethal);
          }
          return done();
        },
        120);
  }

  // MowUntil kills the ordinary zombies before it asks whether the path is empty, so whatever is
  // still there is a boss. If none comes in time, at(0) throws and the test fails.
  Ref<Enemy> NextBoss() {
    MowUntil([&] { return !game.Path()->enemies.empty(); });
    return game.Path()->enemies.at(0);
  }

  int Graves() const {
    // Inactive graves are in the list too, so its size would not tell how many bosses have fallen.
    return std::ranges::count_if(game.match->graves, [](const Ref<SceneObject>& grave) { return grave->IsActive(); });
  }

  // The order of these members matters: the game opens the save's path, and the node can be looked
  // up only once the game has loaded its assets.
  SaveFolder save{"graduate"};
  CampaignGame game{save};
  Campaign_Node& node = game.Node();
  std::vector<bool> results;
  std::map<int, int> killedInWave;
};

TEST_F(CampaignMatch, BossesComeDownInTurnWithTheHealthTheyHaveLeft) {
  node.startingWaves = 2;
  node.miniBossRate = 2;
  game.Enter();
  game.Expect("Enemies left: 2");
  // The last miniboss in the list comes down first. Wounded by 200 it has 800 left, which becomes
  // 1200 on the path, while the two unhurt bosses arrive with 1500.
  game.Hit(game.match->miniBosses[1], 200);
  const struct {
    const char* name;
    int wave, health;
  } arrivals[] = {{"Count Daze", 3, 1200}, {"Doctor Volt", 5, 1500}, {"Boulder Bruiser", 7, 1500}};
  for (const auto& arrival : arrivals) {
    const Ref<Enemy> boss = NextBoss();
    EXPECT_EQ(boss->creepObject->creepName, arrival.name);
    EXPECT_EQ(game.match->waveNumber, arrival.wave);
    EXPECT_EQ(boss->health, arrival.health);
    // Checked while the boss still walks: beating the ones before it must not have ended the
    // match.
    EXPECT_TRUE(results.empty());
    game.Hit(boss, kLethal);
  }
  game.Wait(3);
  EXPECT_EQ(results, std::vector{true});
  EXPECT_EQ(Graves(), 3);
  EXPECT_EQ(node.SaveData->winStars, 3);
  // The counts follow two zombies plus half a zombie per wave, rounded down: wave 5 gives 2 + 2.5,
  // so 4.
  EXPECT_EQ(killedInWave, (std::map<int, int>{{0, 2}, {1, 2}, {2, 3}, {3, 3}, {4, 4}, {5, 4}, {6, 5}, {7, 5}}));
}

TEST_F(CampaignMatch, TheFinalBossFallingInTheRowWinsOnce) {
  game.Enter();
  game.Wait(4);
  const Ref<CampaignBoss> boss = game.match->finalBossObject;
  // A hit of zero must leave the health alone, so the 250 that follows gives 750 of 1000.
  game.Hit(boss, 0);
  game.Hit(boss, 250);
  EXPECT_EQ(boss->healthText->text, "750/1000");
  EXPECT_EQ(boss->healthBarFill->fill, 0.75f);
  boss->StatusEffectsManager().AddStatusEffect("venom", {StatusEffectType::Poisoned, false, -50, 1.5f}, -50);
  // The poison has taken its 50 once by now, from 750 to 700.
  game.Wait(2);
  EXPECT_EQ(boss->health, 700);

  game.Hit(boss, kLethal);
  // The second hit strikes a boss that is already beaten and must not raise another grave.
  game.Hit(boss, kLethal);
  game.Step(2);
  EXPECT_EQ(Graves(), 1);
  // Taken after the win has been paid, so that ending the match again and checking for a win again
  // can be shown to add no rewards and no second result.
  const size_t paid = CampaignManager::Instance->rewards.size();
  game.match->EndMatch(true);
  game.match->CheckForWin();
  game.Wait(3);
  EXPECT_EQ(results, std::vector{true});
  EXPECT_EQ(CampaignManager::Instance->rewards.size(), paid);
}

TEST_F(CampaignMatch, ARowBossThatIsCalledDownCannotDieInTheRow) {
  game.Enter();
  MowUntil([&] { return game.match->bossPhase; });
  // The boss phase has begun, so this boss is already on its way to the path. The blow must
  // neither kill it in the row nor leave a grave: it still walks, and only the other miniboss
  // stays behind.
  game.Hit(game.match->miniBosses.back(), kLethal);
  EXPECT_EQ(NextBoss()->creepObject->creepName, "Count Daze");
  EXPECT_EQ(Graves(), 0);
  ASSERT_EQ(game.match->miniBosses.size(), 1u);
  EXPECT_EQ(game.match->miniBosses[0]->config, node.miniBosses[0]);
}

TEST_F(CampaignMatch, ARowBossThatTakesTheLastHeartIsALoss) {
  game.Enter();
  NextBoss();
  // With a single heart left, the boss that reaches the castle ends the match, still in the first
  // wave, number 0.
  game.match->player->SetCastleHealth(1);
  game.WaitUntil([&] { return game.match->matchEnded; }, 120);
  game.Wait(3);
  EXPECT_EQ(results, std::vector{false});
  EXPECT_EQ(game.match->waveNumber, 0);
  EXPECT_FALSE(node.SaveData->completed);
  EXPECT_EQ(CampaignManager::Instance->rewards.size(), node.loseRewards.size());
  game.Expect("DEFEAT");
}

TEST_F(CampaignMatch, WithAWaveCountTheFinalBossComesLastAndMayReachASturdyCastle) {
  node.totalWaves = 2;
  game.Enter();
  const Ref<Enemy> boss = NextBoss();
  // Waves count from 0, so the second of two is number 1. The boss arrives here with its row
  // health of 1000, without the path's 1.5.
  EXPECT_EQ(game.match->waveNumber, 1);
  EXPECT_EQ(boss->health, 1000);
  game.WaitUntil([&] { return game.match->matchEnded; }, 120);
  EXPECT_EQ(results, std::vector{true});
  // The boss is left to reach the castle. The match is still won, and each point of its damage
  // costs one star.
  EXPECT_EQ(node.SaveData->winStars, 3 - boss->damage);
}

TEST_F(CampaignMatch, TimersCanSendTheBossesInstead) {
  node.useMinibosses = false;
  node.spawnBossOnWaveEnd = true;
  node.matchConfig->minibossTimer = 3;
  node.matchConfig->waves = {{5, node.matchConfig->waves.front().creepTable}};
  game.Enter();
  const Ref<Enemy> likeness = NextBoss();
  EXPECT_EQ(likeness->creepObject->type, CreepType::Miniboss);
  game.Hit(likeness, kLethal);
  const Ref<Enemy> boss = NextBoss();
  EXPECT_EQ(boss->creepObject->type, CreepType::Boss);
  // Sending a likeness down the path takes nobody out of the row, so all three bosses are still
  // listed.
  EXPECT_EQ(game.match->allEnemies.size(), 3u);
  game.Hit(boss, kLethal);
  game.Step(2);
  EXPECT_EQ(game.match->waveNumber, 1);
  EXPECT_EQ(game.match->SpawnedEnemies(), 0);
}

TEST_F(CampaignMatch, BossesActOnATimerThatSlowsStretchAndTheTutorialHolds) {
  struct : CampaignBossAbility {
    void TriggerAbility(Ref<CampaignBoss>) override { times.push_back(Time::Now()); }
    std::vector<float> times;
  } ability;
  ability.triggerTime = 4;
  game.Enter();
  // Without zombies the castle is left alone during the long waits below.
  game.match->StopSpawning = true;
  node.finalBoss->ability = &ability;
  const StatusEffect slow(StatusEffectType::DecreaseAttackSpeedOfOpponent, true, 50, 0);
  game.match->finalBossObject->StatusEffectsManager().AddStatusEffect("slow", slow, slow.amount);
  // Longer than the trigger time of 4, so the silence is due to the hold and not to a wait that is
  // too short.
  game.Wait(5);
  EXPECT_TRUE(ability.times.empty());
  game.match->DisableOpponent = false;
  game.Wait(7);
  ASSERT_EQ(ability.times.size(), 2u);
  // Slowed by 50 percent, the 4 seconds become 6. Two triggers that far apart fit into the 7
  // seconds waited only if the first comes within a second of the release.
  EXPECT_NEAR(ability.times[1] - ability.times[0], 6, 0.05);
}

// What the row shows that a boss has left is what then walks the path, in every node.
TEST(CampaignNodes, EveryBossWalksThePathWithTheHealthThatItsRowShowed) {
  SaveFolder save{"graduate"};
  CampaignGame game{save};
  for (int chapter = 0; chapter < Count(Assets::Get<CampaignsContainer>("campaigns").campaigns); ++chapter) {
    for (int index = 0; index < Count(game.Chapter(chapter).nodes); ++index) {
      SCOPED_TRACE(game.Node(index, chapter).nodeName);
      game.Enter(index, chapter);
      const Ref<CampaignMatchManager> match = game.match;
      // Wounded, so that what is left is not the whole.
      for (const Ref<CampaignBoss>& boss : match->allEnemies) game.Hit(boss, boss->health / 7);
      for (bool last = false; !last;) {
        // Worked out before the boss is chosen, so the loop runs once more for the final boss
        // after the last miniboss has gone.
        last = match->miniBosses.empty();
        const Ref<CampaignBoss> next = last ? match->finalBossObject : match->miniBosses.back();
        // Read while the boss still stands in the row, since this is the figure the walker is
        // compared with.
        const std::string shown = next->healthText->text;
        Ref<Enemy> walker;
        ASSERT_TRUE(game.WaitUntil(
            [&] {
              for (const Ref<Enemy>& zombie : std::vector(game.Path()->enemies)) {
                if (zombie->creepObject->type != CreepType::Normal) walker = zombie;
                // Zombies are killed only until a boss is found, which keeps the blow away from
                // the boss itself.
                if (!walker) game.Hit(zombie, kLethal);
              }
              return static_cast<bool>(walker);
            },
            120));
        // Compares up to and including the slash: a label of 850/1000 must match a walker with
        // 850.
        EXPECT_EQ(fmt::format("{}/", walker->health), shown.substr(0, shown.find('/') + 1)) << shown;
        game.Hit(walker, kLethal);
        game.Step(2);
      }
      EXPECT_TRUE(match->matchEnded);
    }
  }
}
}  // namespace

// A node that keeps half of the grid from the player seals that half under stone, while the
// player's cells, and those of every other node, are drawn and pressed as ever.
TEST(CampaignGrid, TheHalfKeptFromThePlayerLiesSealed) {
  SaveFolder save{"graduate"};
  CampaignGame game{save};
  for (const auto& [node, sealed] : {std::pair{1, true}, {2, true}, {3, false}}) {
    SCOPED_TRACE(node);
    // Makes sure that the node's own data agrees with the table above before its looks are judged
    // by it.
    ASSERT_EQ(game.Node(node).matchConfig->useOnlyBlueCells, sealed);
    game.Enter(node);
    const Ref<SceneObject> cover = game.match->hiddenCellsCover;
    ASSERT_TRUE(cover);
    EXPECT_EQ(Sight::IsVisible(cover), sealed);
    const Matrix<Ref<GridCell>>& cells = game.match->gameplayGrid->cells;
    for (int i = 0; i < cells.Count(); ++i) {
      // The sealed half is the first half of the cells in index order.
      const bool hidden = sealed && i < cells.Count() / 2;
      EXPECT_EQ(cells[i]->object->IsActive(), !hidden) << i;
      if (hidden) continue;
      EXPECT_TRUE(Sight::PressPoint(cells[i]->object)) << i;
      // In a sealed node the cells that remain must have the player's background.
      if (sealed) EXPECT_EQ(cells[i]->background->sprite, cells[i]->playerSprite.normalBackground) << i;
    }
  }
}
