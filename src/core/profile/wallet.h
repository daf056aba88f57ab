#pragma once

#include "engine/base/callback.h"
#include "engine/base/containers.h"

// The keys of the profile's `currencies`.
struct CurrenciesDataFields {
  static constexpr int Coins = 0;
  static constexpr int Gems = 1;
  static constexpr int Energy = 2;
  static constexpr int Dust = 3;
};

// The keys of a core profile's `onlineData`.
struct OnlineDataFields {
  static constexpr int AvatarId = 0;
  static constexpr int Trophies = 1;
  static constexpr int SelectedBoosterIndex = 2;
  static constexpr int Arena = 3;
  static constexpr int MaxArena = 4;
  static constexpr int PlayerMaxTrophies = 5;
  static constexpr int XP = 6;
  static constexpr int Level = 7;
};

// The keys of the profile's `playerStats`.
struct ProfileDataFields {
  static constexpr int MatchesPlayed = 0;
  static constexpr int FavoriteBoosterId = 1;
  static constexpr int LongestWinStreak = 2;
  static constexpr int MatchesWon = 3;
  static constexpr int BestGameScore = 4;
  static constexpr int CurrentWinStreak = 5;
  static constexpr int FirstTime = 6;
  static constexpr int SelectedLevelIndex = 7;
  static constexpr int CurrentLoseStreak = 8;
  static constexpr int PVP_Matches = 9;
  static constexpr int Campaign_Matches = 10;
};

struct Currencies {
  static constexpr int Money = 1;
  static constexpr int Premium = 1;
};

// Hears the key, and the change for Add and Substract or the new value for Set.
using OnWalletUpdate = Callback<int, double>;

// Amounts by key, with a notice of every change. The base only gives the notices.
class WalletBase {
 public:
  virtual ~WalletBase() = default;

  OrderedMap<int, double> currencies;
  OnWalletUpdate OnWalletChanged;

  virtual bool Has(int /*currency*/, double /*amount*/) const { return false; }
  virtual void Add(int currency, double amount) { OnWalletChanged(currency, amount); }
  virtual void Substract(int currency, double amount) { OnWalletChanged(currency, -amount); }
  virtual double Get(int /*currency*/) const { return 0; }
  virtual void Set(int currency, double amount) { OnWalletChanged(currency, amount); }

 protected:
  WalletBase() = default;
};

// The store of everything that is counted for a player: coins, trophies, matches won. A key that
// was never written reads as 0.
class Wallet : public WalletBase {
 public:
  bool Has(int currency, double amount) const override;
  void Add(int currency, double amount) override;
  // A short wallet logs an error and stays as it is.
  void Substract(int currency, double amount) override;
  double Get(int currency) const override { return currencies.GetOr(currency, 0); }
  void Set(int currency, double amount) override;
  // The amount cut to a whole number.
  int GetInt(int currency) const;
};

// Stands where there is no wallet, and fails when it is used as one.
class NullWallet : public WalletBase {
 public:
  bool Has(int currency, double amount) const override;
  void Add(int currency, double amount) override;
  void Substract(int currency, double amount) override;
  double Get(int currency) const override;
};
