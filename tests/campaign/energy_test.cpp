/*
 * Checks how energy refills with time, both while the game runs and while it is closed. A manager
 * reads the saved time stamp and the wallet when it starts, credits the periods that have passed,
 * and from then on follows the clock. The first two tests spawn a small manager with known
 * numbers, and the last one uses the manager of the real menu.
 */
#include "campaign/campaign_game.h"
#include "campaign/energy_manager.h"
#include "collection/player_level_config.h"

namespace {
constexpr int kEnergy = CurrenciesDataFields::Energy;

// A manager of its own: 1 energy every 600 seconds, up to 10.
Ref<EnergyManager> SpawnEnergy(TestGame& game) {
  const Ref<SceneObject> object = game.Spawn(R"(
name: Energy
Label: {}
EnergyManager: {profile: profile, timerText: Timer, energyText: ., maxEnergy: 10, energyRewardTime: 600}
children: [{name: Timer, Label: {}}]
)");
  // The steps let the manager start and credit the time away before a test reads the wallet.
  game.Step(3);
  return object->GetComponent<EnergyManager>();
}

Wallet& Purse() { return Assets::Get<ProfileData>("profile").Currencies(); }

TEST(Energy, StartCreditsTheTimeAway) {
  // Ten minutes past midnight on New Year's Day puts the stamps of 25 and 40 minutes ago in the
  // previous year.
  TestGame game({.clock = DateTime::From({2031, 1, 1, 0, 10, 0})});
  const auto ago = [](double seconds) { return (Clock::ServerNow() + TimeSpan::FromSeconds(-seconds)).ToString(); };
  // An empty timer means that its label is hidden. 25 minutes hold two periods of 600 seconds, so
  // 3 becomes 5, and a full period is shown again. After 100 seconds 500 remain, shown as 08m 20s.
  // 2400 seconds would add 4, but 9 stops at 10, while 12 is above the limit and is left alone. A
  // stamp that can't be read credits nothing.
  const struct {
    std::optional<std::string> stamp;
    double before, after;
    std::string timer;
  } cases[] = {{{}, 0, 10, ""},
               {ago(25 * 60), 3, 5, "10m 00s "},
               {ago(100), 3, 3, "08m 20s "},
               {ago(2400), 9, 10, ""},
               {ago(2400), 12, 12, ""},
               {DateTime().ToString(), 0, 10, ""},
               {"last tuesday", 3, 3, "10m 00s "}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.stamp.value_or("first run"));
    // Stamp and energy must be in place before the spawn, and a stamp from the previous case must
    // not leak in.
    Prefs::Delete("EnergyTimer");
    if (each.stamp) Prefs::SetString("EnergyTimer", *each.stamp);
    Purse().Set(kEnergy, each.before);
    const Ref<EnergyManager> energy = SpawnEnergy(game);
    EXPECT_EQ(Purse().Get(kEnergy), each.after);
    EXPECT_EQ(energy->timerText->object->IsActive() ? energy->timerText->text : "", each.timer);
    // Destroyed at once, so that two managers never credit the same wallet.
    DestroyNow(energy->object);
  }
}

TEST(Energy, SpendingFromAFullBarStartsThePeriod) {
  TestGame game;
  const Ref<EnergyManager> energy = SpawnEnergy(game);
  const auto pass = [&](double seconds) {
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    game.Step(3);
  };
  // Time spent with a full bar must not count: after spending 1, energy is still 9 at 590 seconds
  // and reaches 10 only at 601.
  pass(5000);
  Purse().Substract(kEnergy, 1);
  pass(590);
  EXPECT_EQ(Purse().Get(kEnergy), 9);
  EXPECT_TRUE(energy->timerText->object->IsActive());
  pass(11);
  EXPECT_EQ(energy->energyText->text, "10");
  EXPECT_FALSE(energy->timerText->object->IsActive());

  const int listeners = Purse().OnWalletChanged.Count();
  energy->SetEnabled(false);
  EXPECT_EQ(Purse().OnWalletChanged.Count(), listeners - 1);
}

TEST(Energy, RefillsAcrossARestartAndMidnight) {
  const SaveFolder save("graduate");
  InSeparateRun([&] {
    CampaignGame game(save, DateTime::From({2031, 1, 31, 23, 58, 0}));
    Purse().Set(kEnergy, 0);
    game.Wait(1);
  });
  // 30 minutes and 30 seconds after the first start. The spare half minute covers the time that
  // the first run itself takes, so 30 full minutes are sure to be credited.
  CampaignGame game(save, DateTime::From({2031, 2, 1, 0, 28, 30}));
  const Ref<EnergyManager> energy = FindInScene<EnergyManager>();
  EXPECT_EQ(Purse().Get(kEnergy), ToInt(30 * 60 / energy->energyRewardTime) * energy->energyReward);
}
}  // namespace
