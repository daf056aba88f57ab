/*
 * Covers the wallets, the player profile built from them and the reward types. Wallet tests
 * collect the change notices in a list and compare it as a whole, so a missing or extra notice
 * shows up as well as a wrong amount. Profile tests write to a value tree and read it back, or
 * script the clock from which a guest's name is made.
 */
#include "core/profile/profile.h"

#include <functional>

#include "core/rewards/reward.h"
#include "support/testing.h"

TEST(Wallets, TellOfEveryChangeAndRefuseToGoShort) {
  LogCapture log;
  Wallet wallet;
  std::vector<double> notices;
  wallet.OnWalletChanged.Add([&](int, double amount) { notices.push_back(amount); });
  // A currency that was not touched yet counts as 0, and a negative amount is refused even though
  // 0 would cover it.
  EXPECT_TRUE(wallet.Has(3, 0));
  EXPECT_FALSE(wallet.Has(3, -1));

  wallet.Substract(3, 0);
  wallet.Add(3, 5);
  wallet.Add(3, 5);
  // The balance is 10 here, so taking 11 is refused whole, with a log line and no notice. Taking
  // exactly 10 below is allowed and leaves 0.
  wallet.Substract(3, 11);
  EXPECT_TRUE(wallet.Has(3, 10));
  EXPECT_FALSE(wallet.Has(3, 11));
  wallet.Substract(3, 10);
  EXPECT_EQ(wallet.Get(3), 0);
  wallet.Set(3, 7);

  EXPECT_EQ(notices, (std::vector<double>{5, 5, -10, 7}));
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"Cannot substract 0 3 from wallet.", "Cannot substract 11 3 from wallet."}));
}

TEST(Wallets, ANullOneFailsAtEveryUseButASetWhichOnlyTells) {
  NullWallet wallet;
  std::vector<double> notices;
  wallet.OnWalletChanged.Add([&](int, double amount) { notices.push_back(amount); });
  const std::function<void()> uses[] = {[&] { wallet.Has(2, 0); }, [&] { wallet.Add(2, 5); },
                                        [&] { wallet.Substract(2, 1); }, [&] { wallet.Get(2); }};
  for (const auto& use : uses) {
    try {
      use();
      // Reached only when the call did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << "a null wallet was used as a wallet";
    } catch (const std::logic_error& failure) {
      EXPECT_STREQ(failure.what(), "not implemented");
    }
  }
  wallet.Set(2, 7);
  EXPECT_EQ(notices, std::vector<double>{7});
}

TEST(Profiles, KeepTheirKeysThroughASaveAndFillInWhatIsMissing) {
  Profile profile("Ada", 2);
  profile.currencies->Set(CurrenciesDataFields::Dust, 4);
  Value saved = WriteValue(profile);
  // With this part missing from the save, loading must still produce an empty wallet and not a
  // null one.
  saved.Erase("playerStats");

  const Profile loaded = FromValue<Profile>(saved);
  EXPECT_EQ(loaded.coreProfile->name, "Ada");
  EXPECT_EQ(loaded.currencies->currencies.size(), 1u);
  EXPECT_EQ(loaded.currencies->Get(CurrenciesDataFields::Dust), 4);
  EXPECT_TRUE(loaded.playerStats->currencies.empty());
}

TEST(Profiles, GuestsAreNamedAfterTheClock) {
  setenv("TZ", "UTC", 1);
  // The name holds the minute, the second and the first two digits of the unpadded millisecond: 3,
  // 7 and 45 give 030745, and 987 is cut to 98.
  for (const auto& [millisecond, name] : {std::pair(45, "Guest_030745"), std::pair(987, "Guest_030798")}) {
    Clock::Script(DateTime::From({2026, 1, 1, 0, 3, 7}) + TimeSpan{millisecond * kTicksPerSecond / 1000});
    EXPECT_EQ(Profile().coreProfile->name, name);
  }
}

TEST(RewardTypes, AllHaveAnIconAndBothCaptions) {
  TestGame game;
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(Assets::All<RewardType>().empty());
  for (const RewardType* type : Assets::All<RewardType>()) {
    EXPECT_TRUE(type->icon && type->tags.size() >= 2) << type->assetPath;
  }
  // A reward without a type has no name to give.
  EXPECT_THROW(Reward().Name(), std::logic_error);
}
