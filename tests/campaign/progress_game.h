#pragma once

#include <map>

#include "board/boosters/booster_inventory.h"
#include "campaign/ladder/ladder.h"
#include "campaign/ladder/trophy_pregression_system.h"
#include "collection/units_inventory.h"
#include "core/events/event_manager.h"
#include "core/profile/profile.h"
#include "support/testing.h"

// Counts of things, by the names that the player sees.
using Holdings = std::map<std::string, int>;

// The game at its main menu, for tests of the ladder, the store and the search.
class ProgressGame : public TestGame {
 public:
  // `prepare` may change the assets before the menu is built.
  explicit ProgressGame(const SaveFolder& save, const std::function<void()>& prepare = {},
                        std::optional<DateTime> clock = {});

  ProfileData& profile = Assets::Get<ProfileData>("profile");
  UnitsInventory& collection = Assets::Get<UnitsInventory>("units_inventory");
  BoosterInventory& boosters = Assets::Get<BoosterInventory>("booster_inventory");
  ProgressionSystem& ladderData = Assets::Get<ProgressionSystem>("ladder");

  Ref<TrophyPregressionSystem> LadderScreen() const { return FindInScene<TrophyPregressionSystem>(); }
  int Coins() const { return profile.Currencies().GetInt(CurrenciesDataFields::Coins); }
  void SetCoins(int coins) { profile.Currencies().Set(CurrenciesDataFields::Coins, coins); }
  int Trophies() const { return profile.OnlineData().GetInt(OnlineDataFields::Trophies); }
  void SetTrophies(int trophies) { profile.OnlineData().Set(OnlineDataFields::Trophies, trophies); }

  Holdings Owned() const;
  Holdings GainedSince(const Holdings& before) const;
  // Taps through every chest that is being opened, and returns what its cards showed.
  Holdings TapThroughChests();
};

// Keeps every event of one type.
template <class Event>
class EventLog : public Tracked {
 public:
  EventLog() { EventManager::AddListener(this, &EventLog::Keep); }

  std::vector<Event> events;

 private:
  void Keep(const Event& event) { events.push_back(event); }
};
