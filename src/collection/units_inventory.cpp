/*
 * Manages the player's cards and decks, the bot's deck and the look of each dragon type. Decks are
 * stored as card IDs; SetDeckData resolves them into parallel lists of types and cards, and a
 * `campaign` flag chooses which deck is meant. A card points to its type by index into `items`, so
 * the order of `items` has to match the stored indices. Changes to a deck's IDs do not reach the
 * resolved lists until SetDeckData runs again or SetUnitSlot patches the one position.
 */
#include "collection/units_inventory.h"

#include "collection/cards_upgrade_config.h"
#include "collection/collection_events.h"
#include "engine/engine.h"

REGISTER_ENUM(SortType, Level, Rank, Rarity);
REGISTER(ElementColors) { FIELDS(element, innerColor, outerColor, bkg, icon); }
REGISTER(UnitsInventory) { FIELDS(items, cardsUpgradeConfig, elementColors, raritySprites, elementSprites); }

namespace {
constexpr int kBotCardLevel = 1;
constexpr int kRandomCardCount = 11;
}  // namespace

void UnitsInventory::OnLoad() {
  for (UnitItemData* type : items) {
    type->stats.name = type->name;
    for (UpgradeAttribute& row : type->attributes) row.DragonName = type->name;
  }
}

void UnitsInventory::SetDeckData(bool campaign, int deckIndex) {
  // The index is stored even when the campaign deck is the one being resolved.
  if (deckIndex != kSameDeck) deckData->selectedDeckIndex = deckIndex;
  std::vector<UnitItemData*>& units = ResolvedUnits(campaign);
  CardList& cards = ResolvedCards(campaign);
  units.clear();
  cards.clear();
  for (const std::string& id : GetCurrentDeck(campaign)) {
    if (!campaign) Log::Info("ID {}", id);
    const std::shared_ptr<Card> card = FindCard(id);
    // An ID without a card still takes up an entry, a null in both lists, so positions stay
    // aligned with the deck.
    units.push_back(card ? TypeOf(*card) : nullptr);
    cards.push_back(card);
  }
}

std::vector<std::string>& UnitsInventory::GetCurrentDeck(bool campaign) {
  // This is a reference into the record itself, so writing through it changes the stored deck. A
  // selected index with no deck throws.
  return campaign ? *campaignDeck : deckData->decks.at(DeckIndex()).dragonNames;
}

CardList UnitsInventory::GetCurrentCards(bool campaign) {
  CardList cards;
  for (const std::string& id : GetCurrentDeck(campaign)) cards.push_back(FindCard(id));
  return cards;
}

void UnitsInventory::SetUnitSlot(int slotIndex, bool campaign) {
  if (!playerSelectedUnit) return;
  ResolvedUnits(campaign).at(slotIndex) = playerSelectedUnit;
  ResolvedCards(campaign).at(slotIndex) = playerSelectedCard;
}

void UnitsInventory::FillNull() {
  for (UnitItemData*& type : selectedUnits) {
    if (type && type->unitData) continue;
    // `selectedUnits` is searched afresh for each gap, so a type used for one gap is not used
    // again for the next. When no type is left the entry becomes null.
    const auto unused =
        std::ranges::find_if(items, [&](UnitItemData* other) { return !Contains(selectedUnits, other); });
    type = unused == items.end() ? nullptr : *unused;
  }
}

void UnitsInventory::CheckForNull() {
  if (selectedUnits.empty()) selectedUnits = std::vector<UnitItemData*>();
}

std::vector<UnitItemData*>& UnitsInventory::OpponentSelectedUnits() {
  if (opponentSelectedUnits.empty()) InitOpponentUnits();
  return opponentSelectedUnits;
}

void UnitsInventory::InitOpponentUnits() {
  if (opponentSelectedUnits.empty()) opponentSelectedUnits.resize(kDeckSize);
  opponentSelectedCards.resize(opponentSelectedUnits.size());
  const auto isTaken = [&](UnitItemData* type) { return Contains(opponentSelectedUnits, type); };
  for (int position = 0; position < Count(opponentSelectedUnits); ++position) {
    // With no type to spare, the position keeps the one it has.
    if (std::ranges::all_of(items, isTaken)) continue;
    int index = 0;
    // The check above guarantees a free type, so the loop ends. The position's present type counts
    // as taken too, which is why a second roll gives it a different one.
    do index = Random::Range(0, Count(items));
    while (isTaken(items[index]));
    opponentSelectedUnits[position] = items[index];
    opponentSelectedCards[position] = Card::Create(*items[index], index, kBotCardLevel);
  }
}

UnitItemData* UnitsInventory::FindType(std::string_view typeName) const {
  const auto found = std::ranges::find(items, typeName, &UnitItemData::name);
  return found == items.end() ? nullptr : *found;
}

std::shared_ptr<Card> UnitsInventory::FindCard(const std::string& id) const {
  const auto found = std::ranges::find(*inventory, id, &Card::ID);
  return found == inventory->end() ? nullptr : *found;
}

std::shared_ptr<Card> UnitsInventory::AddCard(UnitItemData* type) {
  return type ? AddCard(IndexOf(items, type)) : nullptr;
}

std::shared_ptr<Card> UnitsInventory::AddCard(int typeIndex) {
  // The inventory and the caller share the new card. An index outside `items` throws before
  // anything is added.
  return inventory->emplace_back(Card::Create(*items.at(typeIndex), typeIndex));
}

void UnitsInventory::AddCard() {
  for (int i = 0; i < kRandomCardCount; ++i) {
    const std::shared_ptr<Card> card = AddCard(Random::Range(0, Count(items)));
    // The level is written straight to the field, which is enough because nobody listens to a card
    // this new. One event after the loop covers the whole batch.
    card->SavedData->level = Random::Range(0, cardsUpgradeConfig->RarityRow(TypeOf(*card)->category).levelLimit);
  }
  EventManager::Raise(UpdateInventory());
}

// Decks are not touched. A deck that still names the card resolves to a null entry at the next
// SetDeckData.
void UnitsInventory::RemoveCard(const std::string& id) { RemoveFirst(*inventory, FindCard(id)); }

void UnitsInventory::RemoveCard(int index) {
  if (HasIndex(*inventory, index)) inventory->erase(inventory->begin() + index);
}

void UnitsInventory::AddExp(const std::string& id, int amount) {
  if (const std::shared_ptr<Card> card = FindCard(id)) card->SavedData->SetXP(card->SavedData->xp + amount);
}

float UnitsInventory::GetAttributeValue(AttributeType attribute, float stat, const Card& card) const {
  const UnitItemData& type = *TypeOf(card);
  const int levelLimit = cardsUpgradeConfig->RarityRow(type.category).levelLimit;
  // Each past rank adds the growth of a full climb to the level limit, and the next one starts
  // from that result. With a limit of 10, rates of 5 in two brackets and a stat of 100, rank 1
  // gives 150, and level 3 on top makes 165. The row needs a bracket for the limit itself, since
  // GetAttrValue returns the stat unchanged past its last one.
  for (int rank = 0; rank < card.SavedData->rank; ++rank) stat = type.Grown(attribute, stat, levelLimit);
  return type.Grown(attribute, stat, card.SavedData->level);
}

Routine UnitsInventory::SortInventory(Action onSorted) {
  co_await NextFrame();
  Sort();
  if (onSorted) onSorted();
}

void UnitsInventory::Sort() {
  const auto by = [this](auto key) {
    // Keys sort upwards, so numbers are negated to put the highest first: rank 3 at level 10 comes
    // before rank 2 at level 40. The sort is stable, so equal cards keep their present order.
    std::ranges::stable_sort(*inventory, {}, [&](const std::shared_ptr<Card>& card) { return key(*card); });
  };
  switch (static_cast<SortType>(currentSortIndex)) {
    case SortType::Rank:
      return by([](const Card& card) { return std::pair(-card.SavedData->rank, -card.SavedData->level); });
    case SortType::Rarity:
      return by([this](const Card& card) {
        return std::pair(-static_cast<int>(TypeOf(card)->category), -card.SavedData->level);
      });
    // This serves SortType::Level and also an index that matches no SortType. Cards of equal level
    // go by name.
    default: return by([](const Card& card) { return std::pair(-card.SavedData->level, card.CardName()); });
  }
}

void UnitsInventory::SetDragonColors() {
  for (UnitItemData* type : items) {
    const auto colors = std::ranges::find(elementColors, type->element, &ElementColors::element);
    // A type whose element has no row here keeps the colours it has.
    if (colors != elementColors.end()) {
      type->SetColor(colors->innerColor, colors->outerColor, colors->bkg, colors->icon);
    }
  }
}

void UnitsInventory::SetRaritySprites() {
  // Sprites are looked up by the number of the category, so the list must follow the order of
  // UnitCategory; a missing entry throws.
  for (UnitItemData* type : items) type->SetRaritySprite(raritySprites.at(static_cast<int>(type->category)));
}
