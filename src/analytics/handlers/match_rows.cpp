// The rows of PvP and campaign matches.

#include "analytics/analytics_handler.h"
#include "battle/boosters/proto_booster.h"
#include "battle/match/base_match_manager.h"
#include "battle/match/match_config.h"
#include "battle/sides/player_manager.h"
#include "board/boosters/booster_inventory.h"
#include "collection/unit.h"
#include "core/profile/profile.h"
#include "engine/engine.h"

namespace Zarvix {
namespace {
// A wallet row lists its boosters from item 1, so a full list of four ends at item 4.
constexpr int kBoosterPlaces = 4;
// The listed rewards begin at item 2, so four of them end at item 5, far below kFlowsItem.
constexpr int kRewardPlaces = 4;

// The hearts of the running match. What is not there, such as the campaign's opponent, has none.
struct Castles {
  // Takes a snapshot of the match at the moment of construction, so handlers build a new one for
  // each event. Each part is checked on its own, and a missing match, config or side leaves its
  // number at 0.
  Castles() {
    const Ref<BaseMatchManager> match = BaseMatchManager::Instance;
    if (!match) return;
    if (match->config) full = match->config->playerHealth;
    if (match->player) player = match->player->castleHealth;
    if (match->opponent) opponent = match->opponent->castleHealth;
    // An opponent with no hearts left and a missing opponent both read 0, so this flag is what
    // tells them apart.
    hasOpponent = static_cast<bool>(match->opponent);
  }

  // With 2 hearts left of 3 this gives "2|3"; with no running match it gives "0|0".
  std::string Player() const { return Piped(player, full); }
  std::string Opponent() const { return Piped(opponent, full); }
  // An opponent with 2 hearts of 3 gives just "2". Without an opponent the full pair is written,
  // here "0|3", so the form of the text also shows whether there was one.
  std::string OpponentShort() const { return hasOpponent ? AsText(opponent) : Opponent(); }

  int full = 0;
  int player = 0;
  int opponent = 0;
  bool hasOpponent = false;
};

std::string CellCount(const BoosterReport& report) {
  return report.boosterMechanic ? AsText(report.boosterMechanic->noOfCells) : "";
}

// The type is tested before Tags() is called, and a reward without a type or without tags gives an
// empty text.
std::string FirstTag(const Reward& reward) { return reward.type && !reward.Tags().empty() ? reward.Tags()[0] : ""; }

// Only the first tag counts: a reward that carries the wanted tag in second place adds nothing.
// Each amount becomes an int before it is added, so fractions are settled per reward and not on
// the sum.
int TotalOf(const std::vector<Reward>& rewards, std::string_view tag) {
  int total = 0;
  for (const Reward& reward : rewards) {
    if (FirstTag(reward) == tag) total += ToInt(reward.amount);
  }
  return total;
}
}  // namespace

// A null card still takes up its place as an empty text, so the cards after it don't shift. A deck
// shorter than kDeckPlaces gives fewer texts.
Texts AnalyticsHandler::StartUnitTexts(const CardList& cards) const {
  return DescribeFirst(kDeckPlaces, cards, [&](int i) {
    return cards[i] ? Piped(cards[i]->CardName(), cards[i]->SavedData->level, RarityOf(cards[i])) : "";
  });
}

// The tower list sets the order. Card levels are looked up by unit, with 0 for a unit that isn't
// there, but the rarity comes from the card at the same position, so `cards` must be in the order
// of `towerLevels`. A unit at card level 7 and tower level 3 gives its name, then "7|3", then the
// rarity.
Texts AnalyticsHandler::EndUnitTexts(const UnitLevels& towerLevels, const UnitLevels& cardLevels,
                                     const CardList& cards) const {
  return DescribeFirst(kDeckPlaces, towerLevels, [&](int i) {
    const auto& [unit, towerLevel] = towerLevels.begin()[i];
    return unit ? Piped(unit->unitName, cardLevels.GetOr(unit, 0), towerLevel,
                        HasIndex(cards, i) ? RarityOf(cards[i]) : "")
                : "";
  });
}

// Puts the count of PvP matches and the match ID into item 0, so callers number their own items
// from 1. Each item carries its place, so it doesn't matter that this one is appended last.
void AnalyticsHandler::LogPvp(EventName eventName, const std::string& matchID, Items items) {
  items.emplace_back(0, Piped(profileData->PlayerStats().Get(ProfileDataFields::PVP_Matches), matchID));
  LogWithTutorial(eventName, items);
}

void AnalyticsHandler::OnMatchStart(const PVP_MATCH_START& event) {
  // Each deck has five fixed places, 1 to 5 and 6 to 10, which is why the pods stand at 11 even
  // when a deck is short.
  LogPvp(EventName::PVP_MATCH_START, event.matchID,
         {
             {1, StartUnitTexts(event.playerUnits)},
             {6, StartUnitTexts(event.opponentUnits)},
             {11, event.availableAttackPods},
         });
}

void AnalyticsHandler::OnMatchCompleted(const PVP_MATCH_COMPLETED& event) {
  // The result takes item 1, so the decks lie one place later than in the start row: 2 to 6 and 7
  // to 11.
  LogPvp(EventName::PVP_MATCH_COMPLETE, event.matchID,
         {
             {1, Piped(event.win, Castles().player, Castles().opponent)},
             {2, EndUnitTexts(event.playerUnits, event.playerCardsLevel, event.playerCards)},
             {7, EndUnitTexts(event.opponentUnits, event.opponentCardsLevel, event.opponentCards)},
             {12, Piped(event.time, "NA")},
         });
}

void AnalyticsHandler::OnUNIT_MERGE(const PVP_UNIT_MERGE& event) {
  // Items 4 to 7 stay empty so that the hearts stand at 8 and 9, as they do in the destroy,
  // upgrade and stats rows.
  LogPvp(EventName::PVP_UNIT_MERGE, event.matchID,
         {
             {1, Piped(event.unit1Index, event.unit2Index)},
             {2, event.wasSuccessful},
             {3, event.newUnitIndex},
             {8, Castles().Player()},
             {9, Castles().OpponentShort()},
         });
}

void AnalyticsHandler::OnUNIT_DESTROY(const PVP_UNIT_DESTROY& event) {
  LogPvp(EventName::PVP_UNIT_DESTROY, event.matchID,
         {
             {1, event.unitID},
             {2, Piped(event.opponentUnit, event.manaReceived)},
             {8, Castles().Player()},
             {9, Castles().OpponentShort()},
         });
}

void AnalyticsHandler::OnUNIT_UPGRADE(const PVP_UNIT_UPGRADE& event) {
  // The level is written one higher than the event has it: 0 becomes 1.
  LogPvp(EventName::PVP_UNIT_UPGRADE, event.matchID,
         {
             {1, event.unitID},
             {2, event.level + 1},
             {3, event.upgradeCost},
             {4, event.manaAvailable},
             {5, event.wasSuccessful},
             {8, Castles().Player()},
             {9, Castles().OpponentShort()},
         });
}

void AnalyticsHandler::OnPVP_AA_ACTIVE(const PVP_AA_ACTIVE& event) {
  LogPvp(EventName::PVP_AA_ACTIVE, event.matchID, {{1, event.unitID}});
}

void AnalyticsHandler::OnPVP_AA_USE(const PVP_AA_USE& event) {
  LogPvp(EventName::PVP_AA_USE, event.matchID, {{1, event.unitID}, {2, event.targetName}});
}

void AnalyticsHandler::OnMATCH_STATS(const PVP_MATCH_STATS& event) {
  // One snapshot serves the stars and items 8 and 9, so they agree with each other. The hearts in
  // item 1 come from the event instead.
  const Castles castles;
  // A win counts the player's remaining hearts, a defeat those that the opponent has lost. With 3
  // full hearts, a win with 2 left gives "2_Star_Victory", and a defeat with the opponent at 1
  // gives 3 - 1, so "2_Star_Defeat".
  const std::string stars = event.hasWon ? AsText(castles.player) + "_Star_Victory"
                                         : AsText(castles.full - castles.opponent) + "_Star_Defeat";
  // std::apply unpacks the times into separate arguments of Piped, so the number of texts follows
  // from the event's type. Three times of 10, 25 and 40 give "10|25|40".
  const std::string podTimes = std::apply([](auto... times) { return Piped(times...); }, event.attackPodsUsedTime);
  // The two commas in the flows leave the energy place empty between coins and trophies. A gain of
  // 50 coins with trophies of -20 gives "Source|50,,Sink|-20"; trophies of 0 also count as a sink.
  // The clicked cells fall back to 0 when the player can't be read.
  LogPvp(EventName::PVP_MATCH_STATS, event.matchID,
         {
             {1, Piped(event.hasWon, event.playerCastleHealth, event.opponentCastleHealth)},
             {2, Piped(event.player.IsReadable() ? event.player->cellsClickedCount : 0, " NA")},
             {3, Piped(stars, event.trophies)},
             {4, Piped(event.availableAttackPods, event.attackPodsUsed)},
             {5, Piped(event.killedUnits, event.opponentKilledUnits)},
             {6, podTimes},
             {7, event.time},
             {8, castles.Player()},
             {9, castles.Opponent()},
             {kFlowsItem, SourceOf(event.coins) + ",," + Piped(event.trophies > 0 ? "Source" : "Sink", event.trophies)},
         });
}

// A booster used in the campaign is reported in these rows too.
void AnalyticsHandler::LogBooster(EventName eventName, const BoosterReport& report, Items items) {
  // Fills items 1, 2, 3 and 9 for every booster row, which leaves 4 to 8 and 10 to the callers.
  // The player's hearts are at 9 here, one place later than in the unit rows.
  items.insert(items.end(), {
                                {1, BoosterText(report.boosterData)},
                                {2, report.boosterUseCount},
                                {3, report.boosterMechanic ? AsText(report.boosterMechanic->duration) : ""},
                                {9, Castles().Player()},
                            });
  LogPvp(eventName, report.matchID, items);
}

void AnalyticsHandler::OnBoosterActive(const PVP_BOOSTER_ACTIVE& event) {
  // This row writes a present opponent's hearts alone, such as "2", while the use and swap rows
  // write them with the total, such as "2|3".
  LogBooster(EventName::PVP_BOOSTER_ACTIVE, event, {{4, CellCount(event)}, {10, Castles().OpponentShort()}});
}

void AnalyticsHandler::OnBOOSTER_USE(const PVP_BOOSTER_USE& event) {
  LogBooster(EventName::PVP_BOOSTER_USE, event, {{4, CellCount(event)}, {10, Castles().Opponent()}});
}

void AnalyticsHandler::OnBOOSTER_UNIT_SWAP(const PVP_BOOSTER_UNIT_SWAP& event) {
  // Item 5 joins two counts: 2 units and 9 cells give "2|9", and without a mechanic the second
  // part is empty, as in "2|".
  LogBooster(EventName::PVP_BOOSTER_UNIT_SWAP, event,
             {
                 {4, event.selectedUnit ? event.selectedUnit->unitName + " (Unit)" : ""},
                 {5, Piped(event.unitCount, CellCount(event))},
                 {10, Castles().Opponent()},
             });
}

void AnalyticsHandler::OnBOOSTER_WALLET(const PVP_BOOSTER_WALLET& event) {
  // The vector of pointers is copied, not the boosters. Without an inventory the list is empty,
  // and the row still goes out with its match in item 0.
  const auto boosters = event.boosterInventory ? event.boosterInventory->items : std::vector<BoosterItemData*>();
  const Texts stock = DescribeFirst(kBoosterPlaces, boosters, [&](int i) {
    return boosters[i] ? Piped(BoosterText(boosters[i]), boosters[i]->SavedData->quantity) : "";
  });
  LogPvp(EventName::PVP_BOOSTER_WALLET, event.matchID, {{1, stock}});
}

void AnalyticsHandler::OnPVP_UNLOCK(const PVP_UNLOCK&) { LogWithTutorial(EventName::PVP_UNLOCK, {}); }

// Works as LogPvp does, but with the count of campaign matches in item 0.
void AnalyticsHandler::LogCampaign(EventName eventName, const std::string& matchID, Items items) {
  items.emplace_back(0, Piped(profileData->PlayerStats().Get(ProfileDataFields::Campaign_Matches), matchID));
  LogWithTutorial(eventName, items);
}

// A template, so that any event with chapter, node and matchID fits. Chapter 2, node 5 becomes
// "2|5" in item 1, so callers start at 2. As the body stands in this source file, handlers in
// other files can't instantiate it.
template <class Event>
void AnalyticsHandler::LogAtNode(EventName eventName, const Event& event, Items items) {
  items.emplace_back(1, Piped(event.chapter, event.node));
  LogCampaign(eventName, event.matchID, items);
}

void AnalyticsHandler::OnCMP_MATCH_START(const CMP_MATCH_START& event) {
  // The deck fills items 3 to 7, so the pods follow at 8.
  LogAtNode(EventName::CMP_MATCH_START, event,
            {{2, event.energyRequired}, {3, StartUnitTexts(event.cards)}, {8, event.attackPodsAvailable}});
}

void AnalyticsHandler::OnCMP_MATCH_COMPLETE(const CMP_MATCH_COMPLETE& event) {
  // The remaining zombies are written only after a defeat; a win leaves item 10 empty.
  LogAtNode(EventName::CMP_MATCH_COMPLETE, event,
            {
                {2, Piped(event.win, Castles().player)},
                {3, EndUnitTexts(event.playerUnits, event.playerCardsLevel, event.playerCards)},
                {8, event.time},
                {9, Castles().player},
                {10, event.win ? "" : AsText(event.remainingZombies)},
            });
}

void AnalyticsHandler::OnCMP_UNIT_MERGE(const CMP_UNIT_MERGE& event) {
  LogAtNode(EventName::CMP_UNIT_MERGE, event,
            {{2, Piped(event.unit1Index, event.unit2Index)}, {3, event.wasSuccessful}, {4, event.newUnitIndex}});
}

void AnalyticsHandler::OnCMP_UNIT_DESTROY(const CMP_UNIT_DESTROY& event) {
  LogAtNode(EventName::CMP_UNIT_DESTROY, event, {{2, event.unitID}});
}

void AnalyticsHandler::OnCMP_UNIT_UPGRADE(const CMP_UNIT_UPGRADE& event) {
  LogAtNode(EventName::CMP_UNIT_UPGRADE, event,
            {
                {2, event.unitID},
                {3, event.level + 1},
                {4, event.upgradeCost},
                {5, event.manaAvailable},
                {6, event.wasSuccessful},
            });
}

void AnalyticsHandler::OnCMP_AA_ACTIVE(const CMP_AA_ACTIVE& event) {
  // This row and the use row go round LogAtNode, so they have the unit in item 1 where other
  // campaign rows have the chapter and node.
  LogCampaign(EventName::CMP_AA_ACTIVE, event.matchID, {{1, event.unitID}});
}

void AnalyticsHandler::OnCMP_AA_USE(const CMP_AA_USE& event) {
  LogCampaign(EventName::CMP_AA_USE, event.matchID, {{1, event.unitID}, {2, event.targetName}});
}

void AnalyticsHandler::OnCMP_BOOSTER_ACTIVE(const CMP_BOOSTER_ACTIVE& event) {
  // The campaign's booster rows only tell which match and node it was. What the booster did is in
  // the rows of LogBooster.
  LogAtNode(EventName::CMP_BOOSTER_ACTIVE, event);
}

void AnalyticsHandler::OnCMP_BOOSTER_USE(const CMP_BOOSTER_USE& event) { LogAtNode(EventName::CMP_BOOSTER_USE, event); }

void AnalyticsHandler::OnCMP_BOOSTER_UNIT_SWAP(const CMP_BOOSTER_UNIT_SWAP& event) {
  LogAtNode(EventName::CMP_BOOSTER_UNIT_SWAP, event);
}

void AnalyticsHandler::OnCMP_BOOSTER_WALLET(const CMP_BOOSTER_WALLET& event) {
  LogAtNode(EventName::CMP_BOOSTER_WALLET, event);
}

// The multiplier shows in the items, but not in the flows.
void AnalyticsHandler::OnCMP_MATCH_REWARD(const CMP_MATCH_REWARD& event) {
  const std::vector<Reward>& rewards = event.rewards;
  // Only the first four rewards are listed, each with the multiplier: 100 coins at a multiplier of
  // 2 show as "Coins|200".
  const Texts listed = DescribeFirst(kRewardPlaces, rewards, [&](int i) {
    return Piped(FirstTag(rewards[i]), rewards[i].amount * event.rewardsMultiplier);
  });
  // The flows add up all the rewards, beyond the four listed ones too. Totals of 100 coins and 5
  // dust give "Source|100,,,Source|5", with energy and trophies empty between them; with neither,
  // only the three commas remain.
  LogCampaign(EventName::CMP_MATCH_REWARD, event.matchID,
              {
                  {1, Piped(event.hasWon, Castles().player)},
                  {2, listed},
                  {kFlowsItem, SourceOf(TotalOf(rewards, "Coins")) + ",,," + SourceOf(TotalOf(rewards, "Dust"))},
              });
}
}  // namespace Zarvix
