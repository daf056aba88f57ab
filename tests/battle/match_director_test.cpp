/*
 * Plays matches with chosen settings and checks the rules that steer them: which configuration
 * applies, how waves and bosses follow one another, what a tap on a cell buys, and what the end of
 * a match records and shows. A test builds a TestMatch, often with a callback that edits the
 * configuration, then moves the clock by waits and steps and reads the state of both sides. Many
 * expected times and health values are worked out from the settings in PlainWaves or in the test,
 * so a change to one side needs a change to the other.
 */
#include "abilities/status/status_effects_manager.h"
#include "battle/boosters/booster_manager_td.h"
#include "battle/bots/opponent_ai.h"
#include "battle/match/match_events.h"
#include "battle/match/pvp_analytics_events.h"
#include "battle/results/ui_result.h"
#include "board/boosters/booster_inventory.h"
#include "collection/unit.h"
#include "collection/units_inventory.h"
#include "core/events/core_events.h"
#include "core/profile/profile.h"
#include "support/test_match.h"

namespace {
Creep* Kind(const std::string& name) { return &Assets::Get<Creep>("zombies/" + name); }

// Slow, plain waves of 10 and 20 seconds.
void PlainWaves(MatchConfig& config) {
  config.waves = {{10, {{Kind("shambler"), 100}}}, {20, {{Kind("bloater"), 100}}}};
  config.minibossList = {{Kind("mana_porter"), 100}};
  config.bossList = {{Kind("old_headsman"), 100}};
  // Without an ability these two bosses do nothing of their own that could disturb the health and
  // timing checks. Kind returns a pointer to the shared asset, so the change reaches whatever else
  // uses the same creep.
  for (const char* name : {"mana_porter", "old_headsman"}) {
    Kind(name)->useAbility = false;
    Kind(name)->ability = nullptr;
  }
  // Far longer than both waves together, so that minibosses stay away unless a test shortens the
  // timer.
  config.minibossTimer = 1000;
  config.baseCreepHealth = 50;
  config.baseBossHealth = 1000;
  config.wipeOnBossSpawn = true;
  config.difficultyStepTime = 1000;
  config.spawnIntervalBaseTime = 2;
  // The wait between pairs is base x (coefficient x zombies) ^ exponent, here 2 x (0.5 x zombies),
  // or simply one second for each zombie on the two paths.
  config.spawnIntervalMultCoeff = 0.5f;
  config.spawnIntervalExponent = 1;
}

// Needs a path on either side that holds nothing but the boss, or is still waiting for it, since
// it strikes the first enemy as soon as the count is one. A failed ASSERT leaves this helper but
// not the test that called it.
void KillBosses(TestMatch& game) {
  for (const Ref<PlayerManager>& side : {game.player, game.opponent}) {
    ASSERT_TRUE(game.WaitUntil([&] { return side->enemySpawner->EnemyCount() == 1; }));
    side->enemySpawner->enemies[0]->ReceiveDamage(1'000'000, ProjectileEffectOnHit::None, false);
  }
}

int Stat(TestMatch& game, int key) { return game.match->profile->PlayerStats().GetInt(key); }
}  // namespace

TEST(MatchRules, TheArenaPicksTheLastConfigurationNotAboveIt) {
  MatchConfigContainer container;
  // Arena 2 is listed twice and arena 3 is missing. The later of the equal entries wins, so arenas
  // 2 and 3 both get index 2, and arena 9 gets the last entry.
  container.matchConfigData = {{1}, {2}, {2}, {4}};
  for (const auto& [arena, entry] : {std::pair{1, 0}, {2, 2}, {3, 2}, {9, 3}}) {
    EXPECT_EQ(container.GetConfig(arena), &container.matchConfigData[entry]);
  }
  // No entry lies at or below arena 0, which gives null and not the first configuration.
  EXPECT_EQ(container.GetConfig(0), nullptr);
}

TEST(MatchRules, CurvesAndKinds) {
  MatchConfig config;
  config.difficultyMultCoeff = 3;
  config.difficultyExponent = 2;
  config.spawnIntervalBaseTime = 1.5f;
  config.spawnIntervalMultCoeff = 2;
  config.spawnIntervalExponent = 0.5f;
  // Steps x coefficient ^ exponent: 4 x 3 ^ 2 = 36. The step count stays outside the power.
  EXPECT_FLOAT_EQ(config.DifficultyStepMagnitude(4), 36);
  // Here the count is inside the power: 1.5 x (2 x 8) ^ 0.5 = 1.5 x 4 = 6. An empty path therefore
  // gives no wait at all.
  EXPECT_FLOAT_EQ(config.GetSpawnInterval(8), 6);
  EXPECT_EQ(config.GetSpawnInterval(0), 0);

  Creep a, b, boss;
  config.waves = {{1, {{&b, 1}}}, {1, {{&a, 1}, {&b, 1}}}};
  config.minibossList = {{&a, 1}};
  config.bossList = {{&boss, 1}};
  // Creeps come in the order in which they first appear, without repeats: b from the first wave,
  // then a from the second. The creep that stands in the boss list alone is left out.
  EXPECT_EQ(config.GetCreeps(), (std::vector{&b, &a}));
}

TEST(WaveLoop, PairsComeSlowerAsThePathsFillAndTougherWithTime) {
  TestMatch game({.waves = true, .prepare = [](MatchConfig& config) {
                    PlainWaves(config);
                    config.difficultyStepTime = 2.5f;
                    config.difficultyMultCoeff = 3;
                    config.difficultyExponent = 2;
                  }});
  const std::vector<Ref<Enemy>>& zombies = game.player->enemySpawner->enemies;
  ASSERT_TRUE(game.match->starting);
  ASSERT_TRUE(game.WaitUntil([&] { return !zombies.empty(); }));
  // The match clock already runs during the three seconds of the start, while the wave's own ten
  // seconds begin with the first pair.
  EXPECT_NEAR(game.match->matchTime, 3, 0.05);
  EXPECT_NEAR(game.match->waveTimer, 10, 0.05);

  // Two zombies make the wait 2 x (0.5 x 2) seconds, and four make it 4.
  game.WaitUntil([&] { return zombies.size() == 2; });
  EXPECT_NEAR(game.match->matchTime, 5, 0.1);
  game.WaitUntil([&] { return zombies.size() == 3; });
  EXPECT_NEAR(game.match->matchTime, 9, 0.1);
  EXPECT_EQ(game.opponent->enemySpawner->EnemyCount(), 3);
  EXPECT_EQ(zombies[1]->health, zombies[1]->ScaledHealth(50));
  // Toughness grows in whole steps of 2.5 seconds, each worth 3 ^ 2 = 9 health. The second pair
  // comes 2 seconds after the first, before a step is complete; the third comes after 6 seconds,
  // when two steps have passed, so it gets 50 + 2 x 9 = 68 before scaling.
  EXPECT_EQ(zombies[2]->health, zombies[2]->ScaledHealth(50 + 2 * 9));
}

TEST(WaveLoop, ABossFeedsOnThePathAndHoldsEverythingUntilBothAreGone) {
  TestMatch game({.waves = true, .prepare = PlainWaves});
  MatchManager& match = *game.match;
  EnemySpawner& path = *game.player->enemySpawner;
  // Pairs arrive at 3, 5 and 9 seconds. The next would be due at 15, but the wave runs out at 13,
  // which is why exactly three zombies stand on the path here.
  ASSERT_TRUE(game.WaitUntil([&] { return match.waveTimer < 0.5f; }, 20));
  ASSERT_EQ(path.EnemyCount(), 3);
  // A health that differs from the spawn value of 50 shows that the boss takes what the zombies
  // have left: 3 x 70 = 210 on top of its own.
  for (const Ref<Enemy>& zombie : path.enemies) zombie->SetHealth(70);

  ASSERT_TRUE(game.WaitUntil([&] { return match.bossPhase; }));
  // Kept for comparison after the fight, because the miniboss timer must stand still for the whole
  // boss phase.
  const float minibossTimer = match.minibossTimer;
  EXPECT_EQ(path.EnemyCount(), 0);
  ASSERT_TRUE(game.WaitUntil([&] { return path.EnemyCount() == 1; }));
  EXPECT_EQ(path.enemies[0]->health, path.enemies[0]->ScaledHealth(1000) + 210);
  EXPECT_FALSE(match.waveTimerObject->IsActive());

  KillBosses(game);
  // The next wave starts three seconds after the second boss has fallen. Waits of 2.9 and 0.2
  // seconds look at either side of that moment: first an empty path with the timer already set to
  // 20, then the first bloater.
  game.Wait(2.9f);
  EXPECT_EQ(game.player->killedBossCount, 1);
  EXPECT_EQ(path.EnemyCount(), 0);
  EXPECT_EQ(match.minibossTimer, minibossTimer);
  EXPECT_EQ(match.waveTimer, 20);
  game.Expect("WAVE 2", 0);
  game.Wait(0.2f);
  EXPECT_EQ(path.enemies.at(0)->creepObject, Kind("bloater"));

  // The last wave repeats under a new number.
  match.SpawnBoss();
  KillBosses(game);
  game.Expect("WAVE 3");
  // There are two waves, so the index stays at 1, the last one, while the number in the title goes
  // on counting.
  EXPECT_EQ(match.waveIndex, 1);
}

TEST(WaveLoop, MinibossesComeOnTheirTimer) {
  TestMatch game({.waves = true, .prepare = [](MatchConfig& config) {
                    PlainWaves(config);
                    config.minibossTimer = 4;
                  }});
  const std::vector<Ref<Enemy>>& zombies = game.opponent->enemySpawner->enemies;
  // Ordinary zombies share the path with the miniboss, so the test looks at the newest one.
  ASSERT_TRUE(game.WaitUntil([&] { return !zombies.empty() && zombies.back()->creepObject == Kind("mana_porter"); }));
  // The four seconds of the timer start with the first wave: 3 + 4 = 7.
  EXPECT_NEAR(game.match->matchTime, 7, 0.1);
}

TEST(SummonTap, PaysAndRedealsOnlyOnOwnIdleCells) {
  TestMatch game({.prepare = [](MatchConfig& config) {
    // The first dragon costs 10, the second 20 and the third 30. From 35 that pays for two and
    // leaves 5, so the third tap below buys nothing.
    config.initialResource = 35;
    config.baseUnitCost = config.unitCostIncrement = 10;
  }});
  const std::vector<Ref<GridCell>>& cells = game.match->playerCells;
  const auto towers = [&] { return Count(game.player->Towers()); };

  // While interaction is off, a tap on a cell of either side is ignored entirely; even the notice
  // about the opponent's cells stays away.
  game.match->canInteract = false;
  game.TapCell(cells[0]);
  game.TapCell(game.match->opponentCells[0]);
  EXPECT_FALSE(Sight::Shows("You can't summon"));
  game.match->canInteract = true;
  game.TapCell(game.match->opponentCells[0]);
  game.Expect("You can't summon dragons from your opponent's cells!");
  EXPECT_EQ(towers(), 0);

  // Has to be read before the click, since the dragon must match what the cell showed at that
  // moment.
  const IngredientData* shown = cells[0]->Ingredient();
  // Two direct clicks with no frame between them: the second meets a cell that is no longer idle
  // and must not pay or summon again.
  cells[0]->OnClick();
  cells[0]->OnClick();
  ASSERT_EQ(towers(), 1);
  EXPECT_EQ(game.player->Towers()[0]->unitObject->towerIngredient, shown);
  game.TapCell(cells[1]);
  game.TapCell(cells[2]);
  EXPECT_EQ(towers(), 2);
  EXPECT_EQ(game.player->resourcesManager->resources, 5);
}

TEST(DeckAlignment, FollowsTheTallyWhichEveryInitStartsAfresh) {
  TestMatch game;
  const std::array<int, 5> first = game.match->unitAlignament;
  // A second Init must count from zero. If it added to the old tally, every number would come out
  // doubled.
  game.match->Init();
  EXPECT_EQ(game.match->unitAlignament, first);

  // Three, four or five of one kind give that number, and two pairs give 0. Three of one kind with
  // two of another count as 5 and are marked True, which tells them apart from five alike.
  const std::pair<std::array<int, 5>, std::string> cases[] = {{{2, 2, 1, 0, 0}, "0, False"},
                                                              {{1, 3, 1, 0, 0}, "3, False"},
                                                              {{0, 1, 0, 0, 4}, "4, False"},
                                                              {{0, 0, 5, 0, 0}, "5, False"},
                                                              {{2, 0, 0, 3, 0}, "5, True"}};
  for (const auto& [tally, found] : cases) {
    const LogCapture log;
    // A buff left by Init or by the case before would make the check at the end of the loop
    // meaningless.
    game.player->StatusEffectsManager().ClearEffects();
    game.match->unitAlignament = tally;
    game.match->CheckAlignament();
    EXPECT_TRUE(log.Has("Alignment found - " + found)) << found;
    EXPECT_EQ(game.player->StatusEffectsManager().Contains("AlignmentBuff"), found != "0, False");
  }
}

TEST(MatchEnd, AWinCountsOnceAndShowsItsGains) {
  TestMatch game;
  int reports = 0;
  EventManager::AddListener<PVP_MATCH_COMPLETED>([&] { ++reports; });
  // Starts above zero so that the reset by a win can be seen.
  game.match->profile->PlayerStats().Set(ProfileDataFields::CurrentLoseStreak, 2);
  game.player->TakeDamage(1);
  game.opponent->TakeDamage(3);
  // The argument tells whether the player lost, so false is a win. The clock then runs at half
  // speed until the result screen is up.
  game.match->EndMatch(false);
  EXPECT_EQ(Time::Scale(), 0.5f);

  game.Expect("VICTORY");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(Stat(game, ProfileDataFields::PVP_Matches), 1);
  EXPECT_EQ(Stat(game, ProfileDataFields::MatchesWon), 1);
  EXPECT_EQ(Stat(game, ProfileDataFields::CurrentLoseStreak), 0);
  const Ref<UIResult> result = FindInScene<UIResult>();
  EXPECT_EQ(result->trophies->text, "20");
  // The player started with three hearts and lost one, so the second is still lit and the third is
  // not.
  EXPECT_TRUE(result->playerPanel.hearts[1]->IsActive());
  EXPECT_FALSE(result->playerPanel.hearts[2]->IsActive());

  const ProfileData& profile = *game.match->profile;
  // Read while the result is already on screen: the 50 coins are paid after this point, not when
  // the match ends.
  const double coins = profile.Currencies().Get(CurrenciesDataFields::Coins);
  game.Tap("Continue");
  EXPECT_TRUE(game.WaitUntil([&] {
    return profile.OnlineData().Get(OnlineDataFields::Trophies) == 20 &&
           profile.Currencies().Get(CurrenciesDataFields::Coins) == coins + 50;
  }));
}

TEST(MatchEnd, OutcomesDecideStreaksAndTheBooster) {
  struct Case {
    bool win, tutorial;
    int boosterUses, winStreak, loseStreak, boostersLeft;
  };
  // All cases start with both streaks at 2 and one booster. A tutorial win changes neither streak,
  // but a tutorial loss counts like any other. The booster is used up by one combination alone: a
  // loss outside the tutorial in which it was used.
  for (const Case& c : {Case{true, false, 1, 3, 0, 1}, Case{true, true, 1, 2, 2, 1}, Case{false, false, 1, 0, 3, 0},
                        Case{false, false, 0, 0, 3, 1}, Case{false, true, 1, 0, 3, 1}}) {
    InSeparateRun([&] {
      TestMatch game;
      game.match->profile->PlayerStats().Set(ProfileDataFields::CurrentWinStreak, 2);
      game.match->profile->PlayerStats().Set(ProfileDataFields::CurrentLoseStreak, 2);
      game.match->InTutorial = c.tutorial;
      game.player->boosterUseCount = c.boosterUses;
      // With both castles down, the player loses.
      game.opponent->SetCastleHealth(0);
      game.player->SetCastleHealth(c.win ? 1 : 0);
      game.match->CheckForWin();
      game.Wait(3);

      EXPECT_EQ(Stat(game, ProfileDataFields::CurrentWinStreak), c.winStreak);
      EXPECT_EQ(Stat(game, ProfileDataFields::CurrentLoseStreak), c.loseStreak);
      EXPECT_EQ(game.match->boosterManager->boosterInventory->items[0]->SavedData->quantity, c.boostersLeft);
      // A tutorial match ends without either title.
      EXPECT_EQ(Sight::Shows(c.win ? "VICTORY" : "DEFEAT"), !c.tutorial);
    });
  }
}

TEST(ResultScreen, ALossNeverTakesTrophiesBelowTheFloor) {
  TestMatch game;
  const Ref<UIResult> result = FindInScene<UIResult>();
  EventManager::Raise(ShowEndScreen_Event(false, -12, 50, true));
  EXPECT_FALSE(result->winPanel->IsActive());

  Wallet& online = game.match->profile->OnlineData();
  // The floor is 1300. From 1305 a loss of 12 would lead to 1293, so the total stops at 1300, yet
  // the screen still shows the full -12. At the floor or below it nothing is taken, and 900 is not
  // lifted to 1300 either.
  const std::tuple<int, int, const char*> cases[] = {
      {1320, 1308, "-12"}, {1305, 1300, "-12"}, {1300, 1300, "0"}, {900, 900, "0"}};
  for (const auto& [before, after, shown] : cases) {
    online.Set(OnlineDataFields::Trophies, before);
    EventManager::Raise(ShowEndScreen_Event(false, -12, 50));
    EXPECT_EQ(online.GetInt(OnlineDataFields::Trophies), after);
    EXPECT_EQ(result->trophies->text, shown);
    // The total beside the loss still shows the value from before the match, although the wallet
    // has already changed.
    EXPECT_EQ(result->profileTrophies->text, Text::Number(before));
  }
}

TEST(MatchReplay, TheSameSeedAndTapsGiveTheSameMatch) {
  const TemporaryFolder notes;
  const auto play = [&](uint64_t seed) {
    InSeparateRun([&] {
      TestMatch game({.seed = seed, .attackSystem = true, .waves = true, .bot = true});
      std::string story;
      // Goes round the first eight cells three times, 72 seconds in all.
      for (int turn = 0; turn < 24; ++turn) {
        game.TapCell(game.match->playerCells.at(turn % 8));
        game.Wait(3);
        for (const Ref<PlayerManager>& side : {game.player, game.opponent}) {
          story += fmt::format("{} {};", side->resourcesManager->resources, side->castleHealth);
          for (const Ref<Enemy>& zombie : side->enemySpawner->enemies) story += fmt::format("{} ", zombie->health);
        }
      }
      // The result travels through a file, so it does not depend on the separate run sharing
      // memory with the test.
      Files::WriteAtomically(notes.path / "story", story);
    });
    return Files::Read(notes.path / "story").value();
  };
  const std::string first = play(7);
  EXPECT_EQ(play(7), first);
  // Without this check a story that ignored the seed altogether would pass as well.
  EXPECT_NE(play(8), first);
}

TEST(PlainRival, DoesNotWaitForEverForAPairToMerge) {
  // With nothing to spend at first, the bot gets its means only after its difficulty and its two
  // unlike dragons are in place.
  TestMatch game({.bot = true, .prepare = [](MatchConfig& config) { config.initialResource = 0; }});
  OpponentAI& bot = *game.opponent->opponentAI;
  bot.difficulty = BotDifficulty{.waitTime = 0.1f, .manaMultiplier = 1, .decisionsWeights = {0, 10, 90, 0, 0, 0}};
  bot.SetDifficultyData();
  game.Place("Cinder", 0, game.opponent);
  game.Place("Zapp", 1, game.opponent);
  game.opponent->resourcesManager->SetResources(10'000);
  // The two placed dragons count too, so the bot has to summon at least four more.
  EXPECT_TRUE(game.WaitUntil([&] { return game.opponent->Towers().size() >= 6; }, 60));
}

TEST(MatchStart, MissingDragonsAreStoodInForWithCardsOfTheirOwn) {
  for (const bool wholeDeck : {true, false}) {
    InSeparateRun([&] {
      TestMatch game({.prepare = [&](MatchConfig&) {
        std::vector<std::string>& deck = Assets::Get<UnitsInventory>("units_inventory").GetCurrentDeck(false);
        // Comes before the clearing, because at(2) throws on an empty deck. The two cases are a
        // deck with no cards and one with a single unknown name.
        deck.at(2) = "no such card";
        if (wholeDeck) deck.clear();
      }});
      ASSERT_EQ(game.player->towerLevels.size(), 5u);
      for (int slot = 0; slot < 5; ++slot) {
        const UnitItemData* type = game.player->playerUnits.at(slot);
        EXPECT_EQ(game.match->unitsInventory->TypeOf(*game.Place(type->name, slot)->cardData), type);
      }
    });
  }
}

// A rival's cells are all in sight, unless the rules keep half of the grid from the player: then
// that half lies sealed, as in the campaign.
TEST(MatchStart, TheGridIsSealedOnlyWhereTheRulesHideIt) {
  for (const bool onlyBlue : {false, true}) {
    InSeparateRun([&] {
      TestMatch game({.prepare = [&](MatchConfig& config) { config.useOnlyBlueCells = onlyBlue; }});
      const Ref<SceneObject> cover = game.match->hiddenCellsCover;
      ASSERT_TRUE(cover);
      EXPECT_EQ(Sight::IsVisible(cover), onlyBlue);
      const Matrix<Ref<GridCell>>& cells = game.match->gameplayGrid->cells;
      for (int i = 0; i < cells.Count(); ++i) {
        // The sealed half is the one with the lower indices; the upper half stays in sight under
        // both rules.
        EXPECT_EQ(Sight::IsVisible(cells[i]->object), !onlyBlue || i >= cells.Count() / 2) << i;
      }
    });
  }
}

TEST(MatchEnd, NothingIsSummonedAndNobodyCrossesAfterIt) {
  TestMatch game;
  const Ref<Enemy> zombie = game.Zombie(1);
  int notices = 0;
  game.match->OnMatchEnded.Add([&] {
    // Stops the listener from calling itself without end should the nested EndMatch below raise
    // the event again. The count of 1 at the end shows that it does not.
    if (++notices > 1) return;
    game.match->EndMatch(false);
    // This takes the zombie's last point of health. During a match it would then cross to the
    // opponent's path, but once the match has ended it must not.
    zombie->ReceiveDamage(1, ProjectileEffectOnHit::None, false);
    EXPECT_EQ(game.opponent->enemySpawner->EnemyCount(), 0);
  });
  game.match->EndMatch(true);
  EXPECT_EQ(notices, 1);
  game.TapCell(game.match->playerCells.at(0));
  EXPECT_TRUE(game.player->Towers().empty());
}

TEST(MatchEnd, LeavingDuringTheSlowMotionRestoresTheClock) {
  TestMatch game;
  game.match->EndMatch(true);
  EventManager::Raise(BackToMainMenu_Event());
  // The reference to the match turns empty when the match is gone, and by then the half speed must
  // have been undone.
  ASSERT_TRUE(game.WaitUntil([&] { return !game.match; }));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(WaveLoop, ItsClockNeverShowsLessThanNothing) {
  TestMatch game;
  // Seconds are cut, not rounded up: 65.4 reads as one minute and five. A timer that has run below
  // zero reads as zero.
  for (const auto& [left, shown] : {std::pair{65.4f, "01m 05s"}, {-1.5f, "00m 00s"}}) {
    game.match->waveTimer = left;
    game.Step();
    EXPECT_TRUE(game.match->waveTimerText->text.starts_with(shown)) << game.match->waveTimerText->text;
  }
}
