/*
 * Payload types that carry match facts over the event bus to whoever listens. The bus picks
 * listeners by an event's exact class, so PVP and CMP events stay separate classes even where
 * their data is the same, and shared data sits in helper bases that are no events themselves.
 * Constructors take texts, lists and pointers by value and move them into the members, so a
 * temporary is not copied. Apart from the mana in PVP_UNIT_DESTROY, values are stored as passed,
 * without checks.
 */
#pragma once

#include <string>

#include "core/events/event_manager.h"
#include "core/profile/wallet.h"
#include "core/rewards/reward.h"

// What analytics is told about matches, as far as that takes no type of the battle.

struct PVP_MATCH_MAKING_START : GameEvent {
  explicit PVP_MATCH_MAKING_START(std::string matchID) : matchID(std::move(matchID)) {}

  std::string matchID;
};

struct PVP_MATCH_MAKING_CANCEL : GameEvent {
  // The int and the float convert into each other silently, so a call with the two swapped would
  // still compile.
  PVP_MATCH_MAKING_CANCEL(std::string matchID, int trophyCount, float startedTime)
      : matchID(std::move(matchID)), TrophyCount(trophyCount), StartedTime(startedTime) {}

  std::string matchID;
  int TrophyCount;
  float StartedTime;
};

struct PVP_MATCHMAKING_COMPLETE : GameEvent {
  // Both wallets are shared, not copied: the event keeps them alive, and a listener that reads one
  // later sees its contents at that moment, not those at the raise. Null pointers are stored as
  // they come.
  PVP_MATCHMAKING_COMPLETE(std::shared_ptr<Wallet> player, std::shared_ptr<Wallet> opponent, float duration,
                           std::string matchID)
      : matchID(std::move(matchID)), duration(duration), player(std::move(player)), opponent(std::move(opponent)) {}

  std::string matchID;
  float duration;
  std::shared_ptr<Wallet> player;
  std::shared_ptr<Wallet> opponent;
};

struct PVP_UNIT_MERGE : GameEvent {
  // The flag and the new index are independent: nothing empties newUnitIndex when wasSuccessful is
  // false, so a reader has to look at the flag first.
  PVP_UNIT_MERGE(std::string matchID, std::string unit1Index, std::string unit2Index, bool wasSuccessful,
                 std::string newUnitIndex)
      : matchID(std::move(matchID)),
        unit1Index(std::move(unit1Index)),
        unit2Index(std::move(unit2Index)),
        wasSuccessful(wasSuccessful),
        newUnitIndex(std::move(newUnitIndex)) {}

  std::string matchID;
  std::string unit1Index;
  std::string unit2Index;
  bool wasSuccessful;
  std::string newUnitIndex;
};

// Only a dragon taken from the opponent pays mana.
struct PVP_UNIT_DESTROY : GameEvent {
  // With opponentUnit false and manaReceived 10 the member becomes 0; with true it becomes 10. The
  // condition reads the parameters, not the members, so it does not depend on the order in which
  // members are initialised.
  PVP_UNIT_DESTROY(std::string matchID, std::string unitID, bool opponentUnit, int manaReceived)
      : matchID(std::move(matchID)),
        unitID(std::move(unitID)),
        opponentUnit(opponentUnit),
        manaReceived(opponentUnit ? manaReceived : 0) {}

  std::string matchID;
  std::string unitID;
  bool opponentUnit;
  int manaReceived;
};

struct PVP_UNIT_UPGRADE : GameEvent {
  // Success is reported by the caller, not worked out from cost and mana. With three ints in a
  // row, a mixed-up order of level, upgradeCost and manaAvailable still compiles.
  PVP_UNIT_UPGRADE(std::string matchID, std::string unitID, int level, int upgradeCost, int manaAvailable,
                   bool wasSuccessful)
      : matchID(std::move(matchID)),
        unitID(std::move(unitID)),
        level(level),
        upgradeCost(upgradeCost),
        manaAvailable(manaAvailable),
        wasSuccessful(wasSuccessful) {}

  std::string matchID;
  std::string unitID;
  int level;
  int upgradeCost;
  int manaAvailable;
  bool wasSuccessful;
};

// A dragon's active ability is charged.
struct AbilityChargeReport {
  // This base must not derive from GameEvent: the events built on it already do, and a second
  // GameEvent inside them would make their conversion to the argument of Raise ambiguous.
  AbilityChargeReport(std::string matchID, std::string unitID)
      : matchID(std::move(matchID)), unitID(std::move(unitID)) {}

  std::string matchID;
  std::string unitID;
};

// A dragon's active ability is fired.
struct AbilityUseReport : AbilityChargeReport {
  AbilityUseReport(std::string matchID, std::string unitID, std::string targetName)
      : AbilityChargeReport(std::move(matchID), std::move(unitID)), targetName(std::move(targetName)) {}

  std::string targetName;
};

// The inherited constructor fills the report part; GameEvent is default-constructed.
struct PVP_AA_ACTIVE : GameEvent, AbilityChargeReport {
  using AbilityChargeReport::AbilityChargeReport;
};

struct PVP_AA_USE : GameEvent, AbilityUseReport {
  using AbilityUseReport::AbilityUseReport;
};

// Which campaign match a report is about.
struct CampaignMatchReport {
  CampaignMatchReport(std::string matchID, std::string chapter, std::string node)
      : matchID(std::move(matchID)), chapter(std::move(chapter)), node(std::move(node)) {}

  std::string matchID;
  std::string chapter;
  std::string node;
};

struct CMP_UNIT_MERGE : GameEvent, CampaignMatchReport {
  CMP_UNIT_MERGE(std::string matchID, std::string chapter, std::string node, std::string unit1Index,
                 std::string unit2Index, bool wasSuccessful, std::string newUnitIndex)
      : CampaignMatchReport(std::move(matchID), std::move(chapter), std::move(node)),
        unit1Index(std::move(unit1Index)),
        unit2Index(std::move(unit2Index)),
        wasSuccessful(wasSuccessful),
        newUnitIndex(std::move(newUnitIndex)) {}

  std::string unit1Index;
  std::string unit2Index;
  bool wasSuccessful;
  std::string newUnitIndex;
};

struct CMP_UNIT_DESTROY : GameEvent, CampaignMatchReport {
  CMP_UNIT_DESTROY(std::string matchID, std::string chapter, std::string node, std::string unitID)
      : CampaignMatchReport(std::move(matchID), std::move(chapter), std::move(node)), unitID(std::move(unitID)) {}

  std::string unitID;
};

struct CMP_UNIT_UPGRADE : GameEvent, CampaignMatchReport {
  CMP_UNIT_UPGRADE(std::string matchID, std::string chapter, std::string node, std::string unitID, int level,
                   int upgradeCost, int manaAvailable, bool wasSuccessful)
      : CampaignMatchReport(std::move(matchID), std::move(chapter), std::move(node)),
        unitID(std::move(unitID)),
        level(level),
        upgradeCost(upgradeCost),
        manaAvailable(manaAvailable),
        wasSuccessful(wasSuccessful) {}

  std::string unitID;
  int level;
  int upgradeCost;
  int manaAvailable;
  bool wasSuccessful;
};

// Same data as PVP_AA_ACTIVE but its own topic, so a listener to one does not hear the other.
// Chapter and node are not part of it.
struct CMP_AA_ACTIVE : GameEvent, AbilityChargeReport {
  using AbilityChargeReport::AbilityChargeReport;
};

struct CMP_AA_USE : GameEvent, AbilityUseReport {
  using AbilityUseReport::AbilityUseReport;
};

struct CMP_MATCH_REWARD : GameEvent {
  // The multiplier travels beside the rewards and is not applied to them here.
  CMP_MATCH_REWARD(std::string matchID, bool hasWon, std::vector<Reward> rewards, float rewardsMultiplier)
      : matchID(std::move(matchID)),
        hasWon(hasWon),
        rewards(std::move(rewards)),
        rewardsMultiplier(rewardsMultiplier) {}

  std::string matchID;
  bool hasWon;
  std::vector<Reward> rewards;
  float rewardsMultiplier;
};

// This event and the three after it hold the same texts, so only the class tells a listener which
// one was raised.
struct CMP_BOOSTER_WALLET : GameEvent, CampaignMatchReport {
  using CampaignMatchReport::CampaignMatchReport;
};

struct CMP_BOOSTER_ACTIVE : GameEvent, CampaignMatchReport {
  using CampaignMatchReport::CampaignMatchReport;
};

struct CMP_BOOSTER_USE : GameEvent, CampaignMatchReport {
  using CampaignMatchReport::CampaignMatchReport;
};

struct CMP_BOOSTER_UNIT_SWAP : GameEvent, CampaignMatchReport {
  using CampaignMatchReport::CampaignMatchReport;
};
