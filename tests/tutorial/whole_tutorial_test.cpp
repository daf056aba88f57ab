/*
 * Plays the tutorial to its end and disturbs it on the way: random input at each step, lost
 * battles, no energy, a cancelled search, quitting and a replay. The tests that quit hold each
 * sitting in a separate run over one save folder, so progress passes between sittings through the
 * saved data.
 */
#include <set>

#include "campaign/campaign_manager.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "playtest/auto_campaign.h"
#include "tutorial/tutorial_game.h"

namespace {
constexpr int kSteps = 52;
// Steps at which a resumed sitting may stand. They must stay in ascending order, because
// upper_bound searches them below.
constexpr std::array kCheckpoints{0, 12, 23, 24, 29, 33, 37, 48, 50};

ProfileData& Player() { return *CampaignManager::Instance->profile; }
double Trophies() { return Player().OnlineData().Get(OnlineDataFields::Trophies); }

class WholeTutorial : public testing::TestWithParam<int> {
 protected:
  TutorialGame game{{.seed = static_cast<uint64_t>(GetParam())}};
};
INSTANTIATE_TEST_SUITE_P(Seeds, WholeTutorial, testing::Values(2, 3));

TEST_P(WholeTutorial, AnnouncesEveryStep) {
  // A set, so a step announced twice counts once; the test asks only that none from 0 to 51 is
  // missing.
  std::set<int> done;
  EventManager::AddListener<TutorialStepCompleteEvent>(
      [&](const TutorialStepCompleteEvent& event) { done.insert(event.StepCompletedID); });
  game.Graduate();
  for (int step = 0; step < kSteps; ++step) EXPECT_TRUE(done.contains(step)) << step;
}

TEST_P(WholeTutorial, SurvivesAMonkeyAtEveryStep) {
  for (int step = 0; step < kSteps; ++step) {
    game.PlayTo(step);
    game.Wait(0.75f);
    // The monkey may carry the tutorial several steps on. PlayTo then returns at once for those
    // already passed.
    game.Monkey(3);
  }
  game.Graduate();
}

TEST(TutorialSetbacks, LosingEachBattleOnceStillEndsInGraduation) {
  TutorialGame game;
  // The step that is current while each battle is fought freely.
  for (const int step : {11, 22, 35, 47, 51}) {
    // Equality, unlike PlayTo's "at least", because the defeat has to fall in this very battle,
    // with spawning under way and the guide's canvas out of sight.
    game.pupil.PlayUntil([&] {
      return game.CurrentStep() == step && MatchPlayer::InMatch() && !game.Match().StopSpawning &&
             !Sight::IsVisible(TutorialCommonCanvas::Instance->object);
    });
    game.Side().TakeDamage(game.Side().castleHealth);
  }
  game.Graduate();
  EXPECT_GT(Trophies(), 0);
}

TEST(TutorialSetbacks, RunningOutOfEnergyOnlyMeansWaiting) {
  TutorialGame game;
  for (const int step : {13, 33}) {
    game.PlayTo(step);
    Player().Currencies().Set(CurrenciesDataFields::Energy, 0);
  }
  game.Graduate();
}

TEST(TutorialSetbacks, ACancelledSearchOnlyPutsOffTheDuelLesson) {
  TutorialGame game;
  game.PlayTo(37);
  game.pupil.PlayUntil([] { return Sight::Shows("Cancel"); });
  game.Run("tap \"Cancel\"\ntap StoreTab");
  game.PlayToText("Step 4 PvP");
}

TEST(TutorialSetbacks, QuittingAtEveryStepResumesAtItsCheckpoint) {
  const SaveFolder save;
  DateTime clock = Clock::UtcNow();
  // The round at kSteps itself resumes after the last step and graduates. A failure ends the loop,
  // as each sitting builds on the save of the one before.
  for (int step = 0; step <= kSteps && !HasFailure(); ++step) {
    SCOPED_TRACE(step);
    // Each sitting comes after a rest, so that repeated battles do not drain the energy.
    clock = clock + TimeSpan::FromSeconds(3600);
    InSeparateRun([&] {
      TutorialGame game({.data = save.path, .seed = static_cast<uint64_t>(step), .clock = clock});
      // No checkpoint is -1, so a sitting that loads no scene fails the check below.
      int resumedAt = -1;
      const ListenerId listener = Scenes::onLoaded.Add([&] { resumedAt = game.CurrentStep(); });
      game.pupil.PlayUntil([] { return Scenes::ActiveName() == "Campaign" || Scenes::ActiveName() == "Main-UI"; });
      Scenes::onLoaded.Remove(listener);
      // The last sitting reached the step before this one, and may have been carried a little further.
      EXPECT_TRUE(Contains(kCheckpoints, resumedAt));
      // For step 28 the last sitting reached 27: upper_bound finds 29 and prev steps back to 24.
      // For step 0, max keeps the value at 0, so prev has an element to step back to.
      const int checkpoint = *std::prev(std::ranges::upper_bound(kCheckpoints, std::max(step - 1, 0)));
      // Step 23 stays in the battle's scene, so the menu passes straight on to 24, which it records
      // only once 24 is done.
      EXPECT_GE(resumedAt == 23 ? 24 : resumedAt, checkpoint);
      if (step == kSteps) return game.Graduate();
      game.PlayTo(step);
      game.Wait(0.75f);
    });
  }
}

TEST(TutorialSetbacks, QuittingAfterTheSecondWinNeitherReplaysItNorPaysTwice) {
  const SaveFolder save;
  const auto healers = [] {
    return std::ranges::count(*Assets::Get<UnitsInventory>("units_inventory").inventory, "Halo", &Card::name);
  };
  InSeparateRun([&] {
    TutorialGame game({.data = save.path});
    game.PlayTo(23);
    game.Wait(0.5f);
    EXPECT_EQ(healers(), 1);
  });
  InSeparateRun([&] {
    TutorialGame game({.data = save.path});
    game.PlayTo(24);
    EXPECT_EQ(Scenes::ActiveName(), "Main-UI");
    game.PlayTo(25);
    // A second card of that name would mean that resuming paid the reward again.
    EXPECT_EQ(healers(), 1);
  });
}

TEST(TutorialReplay, EndsInTheMenuPaysNothingAndLeavesTheCampaignAlone) {
  const SaveFolder save("graduate");
  TutorialGame game({.data = save.path});
  game.Run("tap TrainingCampButton\ntap \"Train\"");
  const double trophies = Trophies();
  game.PlayToText("Step 4 Tutorial Complete");
  game.Graduate();
  game.Expect("Training complete");
  game.Run("tap \"Continue\"\nwait 5");
  EXPECT_EQ(Trophies(), trophies);

  MatchPlayer player(game);
  ASSERT_TRUE(EnterCampaignBattle(game, player));
  game.Wait(3);
  // The replay must not leave its tutorial mode switched on for ordinary battles.
  EXPECT_FALSE(game.Match().InTutorial);
}
}  // namespace
