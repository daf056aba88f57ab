#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/profile/wallet.h"
#include "engine/assets/asset.h"

// What an opponent gets to see of a player.
class CoreProfile {
 public:
  CoreProfile() = default;
  CoreProfile(std::string name, double xp) : name(std::move(name)), xp(xp) {}

  std::string name;
  double xp = 0;
  std::optional<std::string> id;
  // By OnlineDataFields.
  std::shared_ptr<Wallet> onlineData = std::make_shared<Wallet>();
  Callback<> onValuesChanged;

  // Also tells the listeners.
  void SetName(std::string newName);
};

// The player's record. The save and the profile asset hold the same one.
class Profile {
 public:
  // A guest, named after the clock.
  Profile();
  Profile(std::string name, double xp) : coreProfile(std::make_shared<CoreProfile>(std::move(name), xp)) {}

  std::shared_ptr<CoreProfile> coreProfile;
  // By CurrenciesDataFields.
  std::shared_ptr<Wallet> currencies = std::make_shared<Wallet>();
  // By ProfileDataFields.
  std::shared_ptr<Wallet> playerStats = std::make_shared<Wallet>();
};

class NullProfile : public Profile {
 public:
  NullProfile() : Profile("no_name", 1) {}
};

// Holds the live profile for the run; a guest's until the save has been read.
template <class T>
class ProfileDataGeneric : public Asset {
 public:
  std::shared_ptr<T> profile = std::make_shared<T>();
  Callback<> onValueChanged;

  // Also tells the listeners.
  void SetProfile(std::shared_ptr<T> newProfile) {
    profile = std::move(newProfile);
    onValueChanged();
  }
};

// The asset through which every screen reads and changes the player's state.
class ProfileData : public ProfileDataGeneric<Profile> {
 public:
  Wallet& Currencies() const { return *profile->currencies; }
  Wallet& PlayerStats() const { return *profile->playerStats; }
  Wallet& OnlineData() const { return *profile->coreProfile->onlineData; }
};
