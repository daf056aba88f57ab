// Taking over the save's records: a new player's defaults, and repairs to a damaged save.

#include "collection/cards_upgrade_config.h"
#include "collection/units_inventory.h"
#include "engine/engine.h"

// The decks are built and repaired from these cards, so this has to run before SetDecksData.
void UnitsInventory::SetInventory(std::shared_ptr<CardList> cards) {
  inventory = std::move(cards);
  // Repair comes before the test for empty, so a save whose cards were all dropped gets the
  // default cards like a new player.
  RepairCards();
  if (!inventory->empty()) return;
  for (UnitItemData* type : items) {
    if (type->unlockedByDefault) AddCard(type);
  }
}

void UnitsInventory::SetDecksData(std::shared_ptr<Deck_Data> decks,
                                  std::shared_ptr<std::vector<std::string>> campaignCards) {
  deckData = std::move(decks);
  campaignDeck = std::move(campaignCards);

  if (deckData->decks.empty()) {
    Deck starter;
    const auto hasRoom = [&] { return Count(starter.dragonNames) < kDeckSize; };
    for (const std::shared_ptr<Card>& card : *inventory) {
      if (hasRoom() && TypeOf(*card)->inDeckByDefault) starter.dragonNames.push_back(card->ID);
    }
    // A save that lost its decks but kept its cards: what they cannot fill, a new player's starters do.
    const auto holds = [&](const UnitItemData* type) {
      // FindCard cannot come back null here: the IDs belong to inventory cards or to ones that
      // AddCard has just put there.
      return std::ranges::any_of(starter.dragonNames,
                                 [&](const std::string& id) { return TypeOf(*FindCard(id)) == type; });
    };
    for (UnitItemData* type : items) {
      // If the owned cards filled three positions, this goes on from the fourth, passing over
      // types that the deck already holds.
      if (!hasRoom() || !type->unlockedByDefault || !type->inDeckByDefault || holds(type)) continue;
      Log::Warning("[UnitsInventory] No deck, and no {} for one; adding a starter.", type->name);
      starter.dragonNames.push_back(AddCard(type)->ID);
    }
    // Leaving here also skips the steps below. RepairDecks needs at least one deck, because it
    // copies the first to make up the number.
    if (Count(starter.dragonNames) < kDeckSize) return Log::Error("Less than 5 card in deck, please check {}", name);
    deckData->decks.assign(kDeckCount, starter);
  }
  if (campaignDeck->empty()) {
    // An inventory smaller than a deck gives a short list, which RepairDeck fills up below.
    for (int i = 0; i < std::min(kDeckSize, Count(*inventory)); ++i) campaignDeck->push_back((*inventory)[i]->ID);
  }

  // SetDeckData looks up the selected deck by index and throws if there is none, so the index has
  // to be repaired first. Only the PvP deck is resolved here; the campaign's lists wait for their
  // own SetDeckData call.
  RepairDecks();
  SetDeckData(false, DeckIndex());
}

void UnitsInventory::SetMaterials(std::shared_ptr<std::vector<int>> counters) {
  materials = std::move(counters);
  if (Count(*materials) >= kMaterialCount) return;
  if (!materials->empty()) Log::Warning("[UnitsInventory] Only {} material counters; padding.", materials->size());
  // The new counters start at 0 and the existing ones keep their values. An empty list is a new
  // player's, so it is padded without a warning.
  materials->resize(kMaterialCount);
}

// A card's name says what it is when its index does not. One that neither identifies is dropped.
void UnitsInventory::RepairCards() {
  // The loop walks a copy because RemoveFirst changes the inventory. The copy also keeps a dropped
  // card alive for the clamping below.
  for (const std::shared_ptr<Card>& card : CardList(*inventory)) {
    UnitItemData* named = FindType(card->name);
    if (!named) named = FindType(card->CardName());

    // The name wins over the index: a card with index 3 whose name belongs to `items[5]` is moved
    // to 5.
    if (named && IndexOf(items, named) != card->itemDataIndex) {
      Log::Warning("[UnitsInventory] Card {} had the wrong type index; found it by name.", card->ID);
      card->itemDataIndex = IndexOf(items, named);
    } else if (!HasIndex(items, card->itemDataIndex)) {
      Log::Warning("[UnitsInventory] Card {} is of no known type; dropping it.", card->ID);
      RemoveFirst(*inventory, card);
    }
    // Both index the upgrade tables. A rank's top level is stored as its limit less one.
    UnitSaveData& progress = *card->SavedData;
    progress.rank = Clamp(progress.rank, 0, Count(cardsUpgradeConfig->cardRanks) - 1);
    // A limit of 10 allows levels 0 to 9. The lower bound of 0 keeps the range valid for a limit
    // of 0.
    const int topLevel = std::max(cardsUpgradeConfig->RankRow(progress.rank).levelLimit - 1, 0);
    progress.level = Clamp(progress.level, 0, topLevel);
  }
}

void UnitsInventory::RepairDecks() {
  if (!HasIndex(deckData->decks, DeckIndex())) {
    Log::Warning("[UnitsInventory] There is no deck {}; using the first.", DeckIndex());
    deckData->selectedDeckIndex = 0;
  }
  // Present decks are repaired before the first is copied below, so the copies need no repair of
  // their own.
  for (Deck& deck : deckData->decks) RepairDeck(deck.dragonNames);
  RepairDeck(*campaignDeck);

  if (Count(deckData->decks) >= kDeckCount) return;
  Log::Warning("[UnitsInventory] Only {} decks; copying the first.", deckData->decks.size());
  deckData->decks.resize(kDeckCount, Deck(deckData->decks.front()));
}

void UnitsInventory::RepairDeck(std::vector<std::string>& deck) {
  // A short deck is extended and a long one loses its tail, so the slots below can be indexed up
  // to kDeckSize.
  deck.resize(kDeckSize);
  CardList cards;
  // The whole deck is looked up before a slot is refilled. Otherwise slot 0 could be given a type
  // that slot 3 already holds.
  for (const std::string& id : deck) cards.push_back(FindCard(id));

  for (int slot = 0; slot < kDeckSize; ++slot) {
    if (cards[slot]) continue;
    Log::Warning("[UnitsInventory] No card '{}' for deck slot {}; refilling it.", deck[slot], slot);
    cards[slot] = SpareCardFor(cards);
    // With no spare card the old ID stays, and SetDeckData resolves that slot to null.
    if (cards[slot]) deck[slot] = cards[slot]->ID;
  }
}

// An owned card of a type that the deck lacks, or else a new starter dragon.
std::shared_ptr<Card> UnitsInventory::SpareCardFor(const CardList& deck) {
  const auto isUnused = [&](const UnitItemData* type) {
    // Slots still waiting for a card are null and are passed over.
    return std::ranges::none_of(deck, [&](const std::shared_ptr<Card>& card) { return card && TypeOf(*card) == type; });
  };
  for (const std::shared_ptr<Card>& card : *inventory) {
    if (isUnused(TypeOf(*card))) return card;
  }
  for (UnitItemData* type : items) {
    // This is reached only when the deck already has the type of each owned card. AddCard puts the
    // new dragon into the inventory, so the player owns it from then on.
    if (type->unlockedByDefault && isUnused(type)) return AddCard(type);
  }
  return nullptr;
}
