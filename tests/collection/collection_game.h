#pragma once

#include "campaign/progress_game.h"
#include "collection/cards_upgrade_config.h"
#include "collection/ui/ui_unit_item.h"
#include "collection/ui/ui_units_selection_screen.h"

// The game on its Dragons tab, with round numbers in the upgrade tables: every level takes 100
// experience and 10 coins, dust costs 100, 200, 300 by bracket, and a new card trains for 150.
class CollectionGame : public ProgressGame {
 public:
  static constexpr int kTopLevel = 19;

  explicit CollectionGame(const SaveFolder& save);

  CardsUpgradeConfig& tables = *collection.cardsUpgradeConfig;
  Ref<UIUnitsSelectionScreen> screen = FindInScene<UIUnitsSelectionScreen>();

  int Dust() const { return profile.Currencies().GetInt(CurrenciesDataFields::Dust); }
  void SetDust(int dust) { profile.Currencies().Set(CurrenciesDataFields::Dust, dust); }

  // Adds a card, and waits for its widget.
  std::shared_ptr<Card> Give(const std::string& type, int level = 0, int xp = 0);
  // The first owned card of a type.
  std::shared_ptr<Card> CardOf(const std::string& type) const;
  // Scrolls to a card and taps it.
  void Highlight(const std::shared_ptr<Card>& card);
  void Open(const std::shared_ptr<Card>& card);

  // The types in the slots, and in the list as it is laid out, joined by blanks.
  std::string Slots() const;
  std::string List() const;
};

// The text of the label at a path, tags included.
std::string TextAt(std::string_view path);
