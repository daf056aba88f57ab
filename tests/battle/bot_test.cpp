/*
 * Checks how two bots, OpponentAI and OpponentAI_New, pick a difficulty and act on it in matches
 * built by PlainMatch. The difficulty follows the record that SetRecord puts into the profile
 * asset, so the record must be set before OnStart or Init. Some tests then call TakeDecision for
 * one chosen action at a time, while others run the match and wait for the bot to act by itself.
 * Weights in the configuration have to be in place before SetDifficulty or Init takes them over.
 */
#include "battle/bots/opponent_ai.h"
#include "battle/bots/opponent_ai_new.h"
#include "battle/plain_match.h"
#include "board/boosters/booster_base.h"
#include "collection/cards_upgrade_config.h"
#include "core/profile/profile.h"

using Opponent::Difficulty;

namespace {
// All three counts are written each time, so no value from an earlier case lingers in the profile.
void SetRecord(int played, int won, int streak) {
  Wallet& stats = Assets::Get<ProfileData>("profile").PlayerStats();
  stats.Set(ProfileDataFields::MatchesPlayed, played);
  stats.Set(ProfileDataFields::MatchesWon, won);
  stats.Set(ProfileDataFields::CurrentWinStreak, streak);
}

Opponent::BotConfigItem Entry(Difficulty difficulty, float minWinRate = 0, float maxWinRate = 0) {
  // Equal minimum and maximum decision times leave no spread in the bot's pace.
  return {
      .difficulty = difficulty,
      .minWinRate = minWinRate,
      .maxWinRate = maxWinRate,
      .config = {.waitTime = 1, .minDecisionTime = 1, .maxDecisionTime = 1, .decisionsWeights = {100, 0, 20, 0, 0, 10}},
      .swappingChance = 101};
}
}  // namespace

TEST(Bots, ThePlainBotsDifficultyFollowsThePlayersRecord) {
  struct Case {
    int played, won, streak;
    const char* difficulty;
  };
  PlainMatch game;
  OpponentAI& bot = *game.opponent->opponentAI;
  bot.botConfig->difficulties = {{"first"}, {"second"}, {"low", 10, 60}, {"high", 60, 100}, {"streak"}};
  LogCapture log;
  // Few matches come first: three played give `second` in spite of three straight wins. Later a
  // streak of three beats the rate. Without one, 5 of 10 is 50% and `low`, 7 of 10 is 70% and
  // `high`, and 1 of 20 is 5%, below both ranges, so the first entry serves and the miss is
  // logged.
  for (const Case& c : {Case{0, 0, 0, "first"},
                        {3, 3, 3, "second"},
                        {10, 5, 2, "low"},
                        {10, 7, 2, "high"},
                        {10, 5, 3, "streak"},
                        {20, 1, 0, "first"}}) {
    SetRecord(c.played, c.won, c.streak);
    // OnStart keeps a difficulty that is already set, so without the reset the later cases would
    // see the old one.
    bot.difficulty.reset();
    bot.OnStart();
    EXPECT_EQ(bot.difficulty->name, c.difficulty);
  }
  EXPECT_EQ(log.Count("There is no difficulty matching the win rate : 5%"), 1);

  bot.difficulty->manaMultiplier = 0.5f;
  game.opponent->resourcesManager->SetResources(0);
  game.opponent->resourcesManager->AddResources(7);
  // Half of 7 is 3.5, and the fraction is dropped.
  EXPECT_EQ(game.opponent->resourcesManager->resources, 3);
}

TEST(Bots, ARepeatedDecisionGrowsLessLikely) {
  PlainMatch game;
  OpponentAI& bot = *game.opponent->opponentAI;
  const std::vector weights{10, 40, 20, 10, 10, 10};
  bot.botConfig->difficulties.at(0).decisionsWeights = weights;
  bot.SetDifficulty(0);
  // The first summon leaves the weight at 40; each repeat halves it, to 20 and then 10. A
  // different decision brings the original weights back.
  for (int expected : {40, 20, 10}) {
    bot.TakeDecision(Bot::kSummon);
    EXPECT_EQ(bot.decisionsWeights[Bot::kSummon], expected);
  }
  bot.TakeDecision(Bot::kIdle);
  EXPECT_EQ(bot.decisionsWeights, weights);
}

TEST(Bots, MergeAndDiscardTheRightTowers) {
  PlainMatch game;
  OpponentAI& bot = *game.opponent->opponentAI;
  bot.botConfig->difficulties.at(0).decisionsWeights = {1, 0, 0, 0, 0, 0};
  bot.SetDifficulty(0);
  const std::vector<Ref<TowerPod>>& pods = game.opponent->towerPods;
  // Pods 0 to 8 get these levels in turn, which gives pairs at levels 1, 2, 3 and 4 to choose
  // among.
  for (int pod = 0; const int level : {2, 1, 1, 3, 4, 4, 2, 2, 3})
    game.Place("Cinder", pod++, game.opponent)->SetMergeLevel(level);

  game.match->InTutorial = true;
  // During the tutorial the decision counts as taken, yet all nine towers stay.
  EXPECT_TRUE(bot.TakeDecision(Bot::kMerge));
  EXPECT_EQ(bot.GetUnitsNumber(), 9);
  game.match->InTutorial = false;
  // A discard may leave all nine towers standing, so it is repeated, up to 100 times.
  for (int tries = 0; tries < 100 && bot.GetUnitsNumber() == 9; ++tries) bot.TakeDecision(Bot::kDiscard);
  EXPECT_FALSE(pods[1]->occupied);
  // With pod 1 cleared, the level 1 tower on pod 2 has no partner, so the lowest pair is at level
  // 2: pod 0 empties and pod 7 rises to 3.
  EXPECT_TRUE(bot.TakeDecision(Bot::kMerge));
  EXPECT_FALSE(pods[0]->occupied);
  EXPECT_EQ(pods[7]->tower->mergeLevel, 3);
}

TEST(Bots, PayForOwnCellsButNotForThoseTheirBoosterTakes) {
  PlainMatch game({.bot = true});
  OpponentAI& bot = *game.opponent->opponentAI;
  ResourcesManager& mana = *game.opponent->resourcesManager;
  // The long wait keeps the running bot from deciding by itself between the calls below.
  bot.waitStartTime = 100;
  game.Step();
  mana.SetResources(mana.unitCost);
  EXPECT_TRUE(bot.TakeDecision(Bot::kSummon));
  EXPECT_EQ(std::tuple(bot.GetUnitsNumber(), mana.resources), std::tuple(1, 0));
  EXPECT_GT(game.opponent->booster->CurrentCharge(), 0);
  // With no mana left and the booster charged only in part, both decisions must be refused.
  EXPECT_FALSE(bot.TakeDecision(Bot::kSummon) || bot.TakeDecision(Bot::kBooster));

  game.opponent->booster->SetCurrentCharge(1);
  // Mana is still 0 here, so the tower on the taken cell cost nothing.
  EXPECT_TRUE(bot.TakeDecision(Bot::kBooster));
  EXPECT_EQ(std::ranges::count_if(game.opponent->Towers(), [](const auto& tower) { return tower->isOpponentUnit; }), 1);
}

TEST(Bots, BracketsReachUpToTheNextBound) {
  Opponent::BotConfig_New config;
  EXPECT_EQ(config.GetBracket(0), nullptr);
  config.data = {{.tropies = 0}, {.tropies = 400}, {.tropies = 1000}};
  // A bound itself still belongs to the bracket below it: 400 gives 0 and 401 gives 400. Zero has
  // no bracket below and stays in the first.
  for (const auto [trophies, bound] : {std::pair{0, 0}, {400, 0}, {401, 400}, {1000, 400}, {1001, 1000}})
    EXPECT_EQ(config.GetBracket(trophies)->tropies, bound);
}

TEST(Bots, TheAttackPodBotFallsBackOnMediumAndThenOnTheFirstEntry) {
  struct Case {
    int played, won, streak;
    Difficulty difficulty;
  };
  PlainMatch game({.attackSystem = true});
  Opponent::OpponentAI_New& bot = *game.opponent->opponentAI_New;
  bot.botConfig->data = {{.difficulties = {Entry(Difficulty::Hard, 20, 30), Entry(Difficulty::VeryEasy),
                                           Entry(Difficulty::Easy), Entry(Difficulty::Medium)}}};
  LogCapture log;
  // 3 of 12 is 25%, inside Hard's 20 to 30. 9 of 12 is 75%, in no range, so Medium is used. The
  // streak of three asks for VeryHard, which is not listed, and gets the first entry, Hard.
  for (const Case& c : {Case{0, 0, 0, Difficulty::VeryEasy},
                        {3, 0, 0, Difficulty::Easy},
                        {12, 3, 0, Difficulty::Hard},
                        {12, 9, 0, Difficulty::Medium},
                        {12, 9, 3, Difficulty::Hard}}) {
    SetRecord(c.played, c.won, c.streak);
    bot.Init();
    EXPECT_EQ(bot.currentDifficulty->difficulty, c.difficulty);
  }
  EXPECT_EQ(log.Count("Difficulty 'VeryHard' not found"), 1);

  bot.botConfig->data[0].difficulties[0].cardLevelBonus = {2, 3};
  const UnitItemData& capped = *game.opponent->playerUnits.at(0);
  const int top = game.match->cardsUpgradeConfig->RarityRow(capped.category).levelLimit - 1;
  // The highest level is the limit minus one. A bonus of two from `top - 1` would pass it and has
  // to stop at `top`.
  game.opponent->cardLevels[capped.unitData] = top - 1;
  bot.Init();
  EXPECT_EQ(game.opponent->cardLevels.at(capped.unitData), top);
  EXPECT_EQ(game.opponent->cardLevels.at(game.opponent->playerUnits.at(1)->unitData), 2);
}

TEST(Bots, TheAttackPodBotSwapsFiresAndAdapts) {
  PlainMatch game({.attackSystem = true, .bot = true});
  Opponent::OpponentAI_New& bot = *game.opponent->opponentAI_New;
  bot.botConfig->data = {{.difficulties = {Entry(Difficulty::VeryEasy)}}};
  game.SetAttackPods({0}, game.opponent);
  SetRecord(0, 0, 0);
  bot.Init();
  // Without mana the bot cannot start by summoning, which helps to keep the board as thinly filled
  // as the weight check below needs.
  game.opponent->resourcesManager->SetResources(0);
  game.Place("Blossom", 0, game.opponent);
  const Ref<Tower> attacker = game.Place("Cinder", 4, game.opponent);
  const Ref<Tower> victim = game.Place("Dusk", 4);
  ASSERT_TRUE(game.WaitUntil([&] { return attacker->IsOnAttackPod(); }, 5 + bot.botConfig->swapCheckTime));
  attacker->SetActiveAbilityCharge(1e6f);
  game.opponent->TakeDamage(1);

  // Two towers on nine pods make it keener to merge for a while.
  ASSERT_TRUE(game.WaitUntil([&] { return bot.defaultWeights[Bot::kMerge] == 30; }, 35));
  EXPECT_LT(victim->health, 100);
  EXPECT_EQ(bot.defaultWeights[Bot::kIdle], 85);
  // The shift wears off: 15 seconds later the merge weight is back at the 20 given by Entry.
  game.Wait(15.1f);
  EXPECT_EQ(bot.defaultWeights[Bot::kMerge], 20);
}

TEST(Bots, ThePlainBotKeepsATutorialDifficultySetBeforeItsStart) {
  PlainMatch game;
  OpponentAI& bot = *game.opponent->opponentAI;
  bot.SetTutorialData();
  bot.OnStart();
  EXPECT_EQ(bot.difficulty->name, "Tutorial");
}

TEST(Bots, WinsWithoutACountedMatchAreNoWinRate) {
  PlainMatch game({.attackSystem = true, .bot = true});
  Opponent::OpponentAI_New& bot = *game.opponent->opponentAI_New;
  bot.botConfig->data = {{.difficulties = {Entry(Difficulty::Hard)}}};
  // The whole weight lies on the first decision, so a fired booster would have to come from the
  // rule against strong players.
  bot.botConfig->data[0].difficulties[0].config.decisionsWeights = {100, 0, 0, 0, 0, 0};
  SetRecord(0, 1, 0);
  bot.Init();
  // Against a strong player a hard bot would fire this at its first chance.
  game.opponent->booster->SetCurrentCharge(1);
  game.Wait(bot.waitStartTime + 3);
  EXPECT_TRUE(game.opponent->booster->IsCharged());
}
