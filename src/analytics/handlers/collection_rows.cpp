// The rows of the dragon collection and the boosters.

#include "analytics/analytics_handler.h"
#include "board/boosters/booster_item_data.h"
#include "collection/units_inventory.h"
#include "engine/engine.h"

namespace Zarvix {
namespace {
// Of seven trainers, the first five go into the first text and the other two into the second.
constexpr int kTrainersInFirstItem = 5;

// The level goes out one higher than it is saved, so a saved 2 reads 3. An empty side of the swap
// gives an empty text.
std::string SwapText(const UnitItemData* type, bool upgradeAvailable) {
  if (!type) return "";
  return Piped(type->SavedData->name, type->SavedData->level + 1, type->SavedData->quantity, upgradeAvailable);
}

// With no booster, price and stock are 0 and the row still goes out.
float PriceOf(const BoosterItemData* booster) { return booster ? booster->price : 0; }
int StockOf(const BoosterItemData* booster) { return booster ? booster->SavedData->quantity : 0; }
}  // namespace

std::string AnalyticsHandler::RarityOf(const std::shared_ptr<Card>& card) const {
  // The null test must come first, since the second test reads the card. An index outside the list
  // gives an empty text and never reaches TypeOf.
  if (!card || !HasIndex(unitsInventory->items, card->itemDataIndex)) return "";
  return AsText(unitsInventory->TypeOf(*card)->category);
}

// A card of unknown rarity still gives its ID and name, with the last part blank. Only a missing
// card empties the whole text.
std::string AnalyticsHandler::CardIdentity(const std::shared_ptr<Card>& card) const {
  return card ? Piped(card->ID, card->CardName(), RarityOf(card)) : "";
}

void AnalyticsHandler::LogCardTap(EventName eventName, const UnitCardReport& report) {
  // The report must carry a unit, since it is read here without a test. "NA" takes the place that
  // CardIdentity gives to a card's ID, as the report names a type and not one card.
  const UnitItemData& type = *report.selectedUnit;
  LogWithTutorial(eventName, {
                                 {0, Piped("NA", type.SavedData->name, type.category)},
                                 {1, report.unitLevel},
                                 {2, type.SavedData->quantity},
                                 {3, report.isUpgradeAvailable},
                             });
}

void AnalyticsHandler::OnUNIT_CARD_INFO_CLICK(const UNIT_CARD_INFO_CLICK& event) {
  LogCardTap(EventName::UNIT_CARD_INFO_CLICK, event);
}

void AnalyticsHandler::OnUNIT_CARD_SELECT(const UNIT_CARD_SELECT& event) {
  LogCardTap(EventName::UNIT_CARD_SELECT, event);
}

void AnalyticsHandler::OnUNIT_CARD_SWAP(const UNIT_CARD_SWAP& event) {
  LogWithTutorial(EventName::UNIT_CARD_SWAP, {
                                                 {0, SwapText(event.oldCard, event.oldCardUpgradeAvailable)},
                                                 {1, SwapText(event.newCard, event.newCardUpgradeAvailable)},
                                             });
}

void AnalyticsHandler::OnUNIT_LEVEL_UP(const UNIT_LEVEL_UP& event) {
  Texts trainers(2);
  for (int i = 0; i < Count(event.selectedCards); ++i) {
    const std::shared_ptr<Card>& card = event.selectedCards[i];
    // A missing card is left out but still uses up its index, so with a gap among the first five
    // the first text holds four. Each entry ends in "||", the last one included.
    if (card)
      trainers[i < kTrainersInFirstItem ? 0 : 1] += Piped(card->name, card->SavedData->level, RarityOf(card)) + "||";
  }
  LogWithTutorial(
      EventName::UNIT_LEVEL_UP,
      {{0, CardIdentity(event.card)}, {1, event.upgradedLevel}, {2, trainers}, {4, Piped(Arena(), ArenaName())}});
}

void AnalyticsHandler::OnUNIT_RANK_UP(const UNIT_RANK_UP& event) {
  // Item 2 is the cost here, where the level-up row has its trainers. Item 4 is the arena in both.
  LogWithTutorial(
      EventName::UNIT_RANK_UP,
      {{0, CardIdentity(event.card)}, {1, event.updatedRank}, {2, event.rankUpCost}, {4, Piped(Arena(), ArenaName())}});
}

void AnalyticsHandler::OnBOOSTER_CARD_SELECT(const BOOSTER_CARD_SELECT& event) {
  // "NA" comes before the booster's own text here, but not in the buy and unlock rows.
  const BoosterItemData* booster = event.boosterItem;
  LogWithTutorial(EventName::BOOSTER_CARD_SELECT,
                  {{0, Piped("NA", BoosterText(booster))}, {1, PriceOf(booster)}, {2, StockOf(booster)}});
}

// The flow is the price of one, however many were bought.
void AnalyticsHandler::OnBOOSTER_BUY(const BOOSTER_BUY& event) {
  const BoosterItemData* booster = event.boosterItem;
  // Three boosters at a price of 50 give 50 in item 1, 3 in item 2 and a flow of 50, not 150. The
  // stock is whatever is saved when the event is handled.
  LogWithTutorial(EventName::BOOSTER_BUY, {
                                              {0, BoosterText(booster)},
                                              {1, PriceOf(booster)},
                                              {2, event.quantity},
                                              {3, StockOf(booster)},
                                              {4, event.fromStore},
                                              {kFlowsItem, Piped("Sink", PriceOf(booster))},
                                          });
}

void AnalyticsHandler::OnBOOSTER_UNLOCK(const BOOSTER_UNLOCK& event) {
  // Item 1 is the stock in this row, where the select and buy rows have the price.
  LogWithTutorial(EventName::BOOSTER_UNLOCK, {{0, BoosterText(event.boosterItem)}, {1, StockOf(event.boosterItem)}});
}
}  // namespace Zarvix
