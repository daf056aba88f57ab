/*
 * Tests the trophy ladder, from the save records behind it to the rewards it pays and the bar on
 * the home screen. Setting the trophies drives it: arenas and milestones are reached, the panel
 * opens, and a claim leads through any chests to a summary. Most tests first shrink the ladder
 * with UseSmallLadder to have round numbers, while the long claim test walks the real one and
 * compares what is shown with what is owned.
 */
#include "campaign/ladder/arena_changer.h"
#include "campaign/ladder/ui_arena_item.h"
#include "campaign/ladder/ui_progress_item.h"
#include "campaign/progress_game.h"
#include "campaign/rewards/all_reward.h"
#include "campaign/rewards/reward_analytics_events.h"
#include "collection/cards_upgrade_config.h"
#include "tutorial/survey_events.h"

namespace {
Reward RewardOf(const std::string& type, float amount) { return {&Assets::Get<RewardType>("rewards/" + type), amount}; }

// Arenas at 0, 100, 200, 300 and 400 with nothing to claim, and a coin for 20, 60, 100 (hidden) and 150.
void UseSmallLadder() {
  ProgressionSystem& ladder = Assets::Get<ProgressionSystem>("ladder");
  for (int i = 0; i < Count(ladder.brackets); ++i) {
    ladder.brackets[i].required = 100 * i;
    ladder.brackets[i].reward = {};
  }
  ladder.milestones.clear();
  for (int required : {20, 60, 100, 150}) {
    ladder.milestones.push_back({.required = required, .reward = {.RewardItems = {RewardOf("currency_coins", 1)}}});
  }
}

// Turns the summary on screen into Holdings, so that it can be compared directly with GainedSince.
// The first character of each count is a sign and is dropped before the number is read.
Holdings ReadSummary(const ProgressGame& game) {
  Holdings listed;
  for (const Ref<RewardInfo>& entry : FindInScene<AllReward>()->spawnedReward) {
    EXPECT_TRUE(Sight::IsVisible(entry->object));
    const int count = std::stoi(entry->rewardCount->text.substr(1));
    if (entry->rewardName->text != "Upgrade Materials") {
      listed[entry->rewardName->text] += count;
      continue;
    }
    // One line stands for all the materials and gives its count of each, so it is spread over
    // their names.
    for (const std::string& material : game.collection.cardsUpgradeConfig->materialNames) listed[material] += count;
  }
  return listed;
}

// The map is sorted by name, so equal holdings give equal text, and one run can leave its result
// in a file for the next.
std::string AsText(const Holdings& holdings) {
  std::string text;
  for (const auto& [name, count] : holdings) text += fmt::format("{} {}\n", name, count);
  return text;
}

TEST(Ladder, SaveRecordsAreSharedByPositionAndCompleted) {
  ProgressionSystem ladder;
  ladder.brackets.resize(2);
  ladder.milestones.resize(3);
  // Marked before any save is attached, to show that the record added for a position the save
  // lacks keeps this mark.
  ladder.milestones[2].SaveData->Achieved = true;
  MilestoneRecords arenas{std::make_shared<MilestoneSaveData>(true), std::make_shared<MilestoneSaveData>(false),
                          std::make_shared<MilestoneSaveData>(true)};
  MilestoneRecords milestones{std::make_shared<MilestoneSaveData>(true)};
  ladder.SetMilestoneData(milestones);
  ladder.SetSaveData(arenas, milestones);

  // The save has one arena record more than the ladder has brackets, and the extra one is kept.
  // The milestones are the other way round: one record is filled up to three.
  EXPECT_EQ(arenas.size(), 3u);
  EXPECT_EQ(ladder.brackets[1].SaveData, arenas[1]);
  ASSERT_EQ(milestones.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Compares pointers, not values: ladder and save must share a record, or a claim would not
    // reach the save.
    EXPECT_EQ(ladder.milestones[i].SaveData, milestones[i]);
    EXPECT_EQ(milestones[i]->Achieved, i != 1);
  }

  // A second, empty save gets records of its own and must not inherit the mark from the first.
  MilestoneRecords newSave;
  ladder.SetMilestoneData(newSave);
  ASSERT_EQ(newSave.size(), 3u);
  EXPECT_FALSE(newSave[2]->Achieved);
}

TEST(Ladder, EveryRewardPaysWhatItsSummarySaysOnceAndForGood) {
  const SaveFolder save("graduate");
  const std::filesystem::path note = save.path / "owned.txt";
  InSeparateRun([&] {
    ProgressGame game(save);
    EventLog<PROGRESSION_REWARD> reported;
    game.SetTrophies(game.ladderData.brackets.back().required);
    const Ref<TrophyPregressionSystem> ladder = game.LadderScreen();
    // The first arena has nothing to claim, hence the minus one.
    const int rewards = Count(game.ladderData.brackets) - 1 + Count(game.ladderData.milestones);
    ASSERT_EQ(Count(ladder->unlockedRewards), rewards);
    const Holdings atFirst = game.Owned();

    // Walks over a copy, because claiming takes items out of unlockedRewards.
    for (const Ref<IProgressItem>& item : std::vector(ladder->unlockedRewards)) {
      SCOPED_TRACE(item->GetTrophies());
      const Holdings before = game.Owned();
      game.Wait(0.5f);
      const Ref<Button> claim = item->object->GetComponentInChildren<Button>();
      game.Tap(claim->object);
      // Read before any chest is tapped through: the payment is made together with the Achieved
      // mark, so the cards that follow only show what is already owned.
      const Holdings paidWithTheMark = game.GainedSince(before);
      EXPECT_TRUE(item->GetItem()->SaveData->Achieved);
      // A second press, sent straight to the handler. If it paid again, the last comparison with
      // GainedSince would fail.
      claim->onClick();

      const Holdings cards = game.TapThroughChests();
      game.Expect("Continue");
      const Holdings listed = ReadSummary(game);
      game.Tap("SummaryContinue");
      // One reward item can become several lines, such as a chest with several cards, so the
      // summary may be longer than the reward.
      EXPECT_GE(listed.size(), item->GetItem()->reward.RewardItems.size());
      EXPECT_EQ(listed, paidWithTheMark);
      EXPECT_EQ(listed, game.GainedSince(before));
      // The summary may list more of a name than the cards did, as the same reward can also give
      // it outside a chest.
      for (const auto& [name, count] : cards) EXPECT_GE(listed.at(name), count);
    }
    EXPECT_EQ(Count(reported.events), rewards);
    // Makes sure that the ladder really paid every material, so that the special line in
    // ReadSummary was put to use.
    for (const std::string& material : game.collection.cardsUpgradeConfig->materialNames) {
      EXPECT_TRUE(game.GainedSince(atFirst).contains(material)) << material;
    }
    Files::WriteAtomically(note, AsText(game.Owned()));
  });

  ProgressGame game(save);
  // The new run loads only the save. Totals must match the note, and no claimed reward may be
  // offered again.
  EXPECT_EQ(AsText(game.Owned()), Files::Read(note));
  EXPECT_TRUE(game.LadderScreen()->unlockedRewards.empty());
}

TEST(Ladder, TrophiesSetTheArenaAndTheHomeBar) {
  const SaveFolder save("graduate");
  ProgressGame game(save, UseSmallLadder);
  const Ref<TrophyPregressionSystem> ladder = game.LadderScreen();
  // Five arenas and four coins would make nine, but the coin at 100 falls on an arena and gets no
  // item.
  EXPECT_EQ(ladder->progressItems.size(), 8u);

  struct Case {
    int trophies, arena, maxArena;
    float fill;
    // Its place along the bar, or -1 while hidden.
    float pointer;
  };
  // The fill is the way from this arena to the next: 110 is 10 of 100 past the second arena, so
  // 0.1. The pointer marks the next coin before the next arena: 0.6 for the coin at 60 while at
  // 25, and none once 60 is reached. Falling from 110 to 90 lowers the arena but not the highest
  // one. At 999 there is no next arena, and the bar is empty.
  for (const Case& step : {Case{-5, 0, 0, 0, 0.2f}, Case{25, 0, 0, 0.25f, 0.6f}, Case{60, 0, 0, 0.6f, -1},
                           Case{110, 1, 1, 0.1f, 0.5f}, Case{90, 0, 1, 0.9f, -1}, Case{999, 4, 4, 0, -1}}) {
    SCOPED_TRACE(step.trophies);
    game.SetTrophies(step.trophies);
    EXPECT_EQ(game.profile.OnlineData().GetInt(OnlineDataFields::Arena), step.arena);
    EXPECT_EQ(game.profile.OnlineData().GetInt(OnlineDataFields::MaxArena), step.maxArena);
    EXPECT_FLOAT_EQ(ladder->homeBar->fill, step.fill);
    // Divided by the width of the bar, so that the check doesn't depend on the layout.
    const float along = ladder->homePointer->anchoredPosition.x / ladder->homeBarTransform->Size().x;
    EXPECT_FLOAT_EQ(ladder->homePointer->ActiveSelf() ? along : -1, step.pointer);
  }
  game.SetTrophies(40);
  ladder->ShowPanel();
  // The trophies have just dropped from 999 to 40, so the line for the present count must end
  // short of the other.
  EXPECT_LT(ladder->line->Size().y, ladder->maxLine->Size().y);
}

TEST(Ladder, OpensByItselfOnceForEachNewReward) {
  const SaveFolder save("graduate");
  ProgressGame game(save, UseSmallLadder);
  EventLog<CHECK_FOR_SURVEY> surveys;
  const Ref<TrophyPregressionSystem> ladder = game.LadderScreen();

  game.SetTrophies(20);
  EXPECT_TRUE(ladder->isOpen);
  game.Back();
  EXPECT_FALSE(ladder->isOpen);
  // 30 reaches nothing new. The coin at 20 is still unclaimed, but it has opened the ladder once
  // already and must not do so again.
  game.SetTrophies(30);
  EXPECT_FALSE(ladder->isOpen);
  EXPECT_EQ(surveys.events.size(), 1u);

  game.SetTrophies(60);
  // The tap needs the ladder on screen, so it also proves that the coin at 60 opened it.
  game.Tap("LadderClose");
  EXPECT_FALSE(ladder->isOpen);
  EXPECT_EQ(surveys.events.size(), 2u);
}

TEST(Ladder, ArenasThatPayNothingDoNotBlockLaterClaims) {
  const SaveFolder save("graduate");
  ProgressGame game(save, [] {
    UseSmallLadder();
    ProgressionSystem& ladder = Assets::Get<ProgressionSystem>("ladder");
    ladder.brackets[1].reward.RewardItems = {RewardOf("campaign_mode", 1)};
    ladder.brackets[2].reward.RewardItems = {RewardOf("attack_pod", 1)};
    // Leaves only the coin at 150, which lies between the two changed arenas at 100 and 200.
    ladder.milestones.erase(ladder.milestones.begin(), ladder.milestones.end() - 1);
  });
  const int coins = game.Coins();
  game.SetTrophies(200);
  // This arena is marked as soon as it is reached, without a claim.
  EXPECT_TRUE(game.ladderData.brackets[2].SaveData->Achieved);

  game.Wait(2);
  // The arena at 100 comes before this coin and is still unmarked, yet the coin can be claimed.
  game.Tap("ClaimMilestone");
  game.Tap("SummaryContinue");
  EXPECT_EQ(game.Coins(), coins + 1);

  // Item 1 is the arena at 100. Pressing it leads to the campaign instead of paying, so the ladder
  // closes and the arena stays unmarked.
  game.LadderScreen()->progressItems.at(1).As<UIArenaItem>()->OnClick();
  EXPECT_FALSE(game.LadderScreen()->isOpen);
  EXPECT_FALSE(game.ladderData.brackets[1].SaveData->Achieved);
  EXPECT_TRUE(FindObject("CampaignPanel")->GetComponent<Canvas>()->Enabled());
}

TEST(Ladder, ChestsOfOneClaimAreRolledApartAndLeaveTheSharedChestAlone) {
  const SaveFolder save("graduate");
  ProgressGame game(save, [] {
    UseSmallLadder();
    Assets::Get<ProgressionSystem>("ladder").milestones[0].reward.RewardItems = {RewardOf("chest_wooden", 3),
                                                                                 RewardOf("chest_wooden", 4)};
  });
  // A reference into the asset, so the check at the end sees any change that opening the chests
  // makes to it; the amount beside it is a copy from before.
  const ChestData& shared = *Assets::Get<ChestInventory>("chests").GetChestByName("Wooden Chest");
  const int authored = shared.rewards[0].amount;
  const Holdings before = game.Owned();
  EventLog<CHEST_REWARD> reported;

  game.SetTrophies(20);
  game.Tap("ClaimMilestone");
  const Holdings cards = game.TapThroughChests();
  EXPECT_EQ(cards, game.GainedSince(before));
  // The two chests bring 3 and 4 coins. If both worked on one chest, the sum would not be 7.
  EXPECT_EQ(cards.at("Coins"), 7);
  EXPECT_EQ(shared.rewards[0].amount, authored);
  EXPECT_EQ(reported.events.size(), 2u);
}

TEST(ArenaBackground, FollowsTheArenaAndLoopsOnlyWhenAsked) {
  TestGame game;
  Assets::Get<ProfileData>("profile").OnlineData().Set(OnlineDataFields::Arena, 3);
  for (const bool loop : {false, true}) {
    // Arena 3 lies beyond the two backgrounds. Without looping the default A is shown; with it, 3
    // % 2 = 1 picks B. The doubled braces are literal ones for fmt.
    const Ref<SceneObject> scenery = game.Spawn(fmt::format(R"(
name: Scenery
ArenaChanger:
  profile: profile
  loopArenas: {}
  defaultArena: {{arenaBackground: A}}
  arenas: [{{arenaBackground: A}}, {{arenaBackground: B}}]
children: [{{name: A}}, {{name: B, active: false}}]
)",
                                                            loop));
    game.Step();
    EXPECT_EQ(scenery->Find("A")->IsActive(), !loop);
    EXPECT_EQ(scenery->Find("B")->IsActive(), loop);
  }
}
}  // namespace
