#pragma once

#include "collection/deck_data.h"
#include "collection/materials.h"
#include "collection/unit_item_data.h"
#include "engine/scene/routine.h"

class CardsUpgradeConfig;

enum class SortType { Level, Rank, Rarity };

// How the dragons of one element are dressed.
struct ElementColors {
  UnitElement element = UnitElement::Fire;
  Color innerColor;
  Color outerColor;
  const Sprite* bkg = nullptr;
  const Sprite* icon = nullptr;
};

// The dragon collection: every kind of dragon, and the player's cards, decks and materials. The
// last three are the save's own records, changed in place.
class UnitsInventory : public Inventory<UnitItemData, UnitSaveData> {
 public:
  static constexpr int kDeckCount = 5;
  // As a deck index: stay with the deck that is selected.
  static constexpr int kSameDeck = -1;

  CardsUpgradeConfig* cardsUpgradeConfig = nullptr;
  std::vector<ElementColors> elementColors;
  std::vector<const Sprite*> raritySprites;
  std::vector<const Sprite*> elementSprites;

  // Every owned card, in display order.
  std::shared_ptr<CardList> inventory = std::make_shared<CardList>();
  std::shared_ptr<Deck_Data> deckData = std::make_shared<Deck_Data>(kDeckCount);
  std::shared_ptr<std::vector<std::string>> campaignDeck = std::make_shared<std::vector<std::string>>();
  // By MaterialType.
  std::shared_ptr<std::vector<int>> materials = std::make_shared<std::vector<int>>(kMaterialCount);

  // The decks as types and cards, position by position. See SetDeckData.
  std::vector<UnitItemData*> selectedUnits;
  CardList selectedCards;
  std::vector<UnitItemData*> campaignSelectedUnits;
  CardList campaignSelectedCards;
  // Read the bot's types through OpponentSelectedUnits, before its cards.
  std::vector<UnitItemData*> opponentSelectedUnits;
  CardList opponentSelectedCards;

  // The card picked on the collection screen, on its way into a deck.
  UnitItemData* playerSelectedUnit = nullptr;
  std::shared_ptr<Card> playerSelectedCard;
  // A SortType.
  int currentSortIndex = 0;

  // At start-up, in this order. Empty records get a new player's defaults; damaged ones are repaired.
  void SetInventory(std::shared_ptr<CardList> cards);
  void SetDecksData(std::shared_ptr<Deck_Data> decks, std::shared_ptr<std::vector<std::string>> campaignCards);
  void SetMaterials(std::shared_ptr<std::vector<int>> counters);

  int DeckIndex() const { return deckData->selectedDeckIndex; }
  // Selects a PvP deck, then resolves the campaign's or that one into types and cards.
  void SetDeckData(bool campaign, int deckIndex = kSameDeck);
  std::vector<std::string>& GetCurrentDeck(bool campaign);
  // An identity with no card gives an empty entry.
  CardList GetCurrentCards(bool campaign);
  std::vector<UnitItemData*>& ResolvedUnits(bool campaign) { return campaign ? campaignSelectedUnits : selectedUnits; }
  CardList& ResolvedCards(bool campaign) { return campaign ? campaignSelectedCards : selectedCards; }
  // Puts the picked card, if any, into the resolved deck.
  void SetUnitSlot(int slotIndex, bool campaign);
  // Replaces the entries of `selectedUnits` that cannot fight.
  void FillNull();
  // Starts `selectedUnits` afresh when it holds no deck.
  void CheckForNull();

  // Rolls a deck if the bot has none.
  std::vector<UnitItemData*>& OpponentSelectedUnits();
  // Gives every position of the bot's deck another type, with a card of its own.
  void InitOpponentUnits();

  UnitItemData* TypeOf(const Card& card) const { return items.at(card.itemDataIndex); }
  // Null when there is none.
  UnitItemData* FindType(std::string_view typeName) const;
  std::shared_ptr<Card> FindCard(const std::string& id) const;

  // Null for no type.
  std::shared_ptr<Card> AddCard(UnitItemData* type);
  std::shared_ptr<Card> AddCard(int typeIndex);
  // For developers: a handful of random cards at random levels.
  void AddCard();
  void RemoveCard(const std::string& id);
  void RemoveCard(int index);
  // Levels are bought apart.
  void AddExp(const std::string& id, int amount);
  // Grows a stat through every rank that the card has been through.
  float GetAttributeValue(AttributeType attribute, float stat, const Card& card) const;
  // Sorts the cards by `currentSortIndex` in the next frame.
  Routine SortInventory(Action onSorted);

  // Dress every type by its element and its rarity.
  void SetDragonColors();
  void SetRaritySprites();

  void OnLoad() override;

 private:
  void RepairCards();
  void RepairDecks();
  void RepairDeck(std::vector<std::string>& deck);
  std::shared_ptr<Card> SpareCardFor(const CardList& deck);
  void Sort();
};
