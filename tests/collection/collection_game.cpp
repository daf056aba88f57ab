/*
 * Starts the game on a given save with simple upgrade costs, and gives tests short ways to add,
 * find, tap and list cards. Cards are handled by their shared pointer and lists come back as one
 * string of names, so a test can compare a whole order at once.
 */
#include "collection/collection_game.h"

#include "collection/collection_events.h"
#include "collection/ui/unit_slot.h"

namespace {
// The tables get entries for levels 0 to 19, so 19 is the highest stored level. A trainer is worth
// 100 + 50 * (level + 1), which is 150 at level 0. Ranking up adds 50% health, 100% defense and
// 25% attack.
void UseRoundNumbers() {
  CardsUpgradeConfig& tables = Assets::Get<CardsUpgradeConfig>("cards_upgrade_config");
  constexpr int kLevels = CollectionGame::kTopLevel + 1;
  for (CardRankData& row : tables.cardRanks) {
    row = {kLevels, std::vector(kLevels, 100), std::vector(kLevels, 10), {100, 200, 300}};
  }
  for (CardUpgradeData& settings : tables.cardsUpgradeNumber) {
    settings.baseSacrificeXP = 100;
    settings.sacrificeXPGrowth = 50;
    settings.rankupStatsIncrease = {50, 100, 25};
  }
}
}  // namespace

CollectionGame::CollectionGame(const SaveFolder& save) : ProgressGame(save, UseRoundNumbers) { Tap("DragonsTab"); }

// Level and experience are written after the card was added, so the event has to follow them for
// the screen to show them.
std::shared_ptr<Card> CollectionGame::Give(const std::string& type, int level, int xp) {
  const std::shared_ptr<Card> card = collection.AddCard(collection.FindType(type));
  card->SavedData->level = level;
  card->SavedData->xp = xp;
  EventManager::Raise(UpdateInventory());
  Step(3);
  return card;
}

// Null when no card has that type, so callers that read through the result must know the card is
// owned.
std::shared_ptr<Card> CollectionGame::CardOf(const std::string& type) const {
  const auto found = std::ranges::find(*collection.inventory, type, &Card::name);
  return found == collection.inventory->end() ? nullptr : *found;
}

// Looks for the very card, not its name, so two cards of one type stay apart. The card must
// already have a widget in the list.
void CollectionGame::Highlight(const std::shared_ptr<Card>& card) {
  const Ref<UIUnitItem> widget = *std::ranges::find(screen->unitsInstantiated, card, &UIUnitItem::cardData);
  screen->CenterOnItem(widget->object);
  Tap(widget->cardButton->object);
  Wait(0.3f);
}

void CollectionGame::Open(const std::shared_ptr<Card>& card) {
  Highlight(card);
  Run("tap InfoButton\nwait 0.3");
}

std::string CollectionGame::Slots() const {
  std::vector<std::string> names;
  for (const Ref<UnitSlot>& slot : screen->deckSlots) names.push_back(slot->unitCardObjects.unitName->text);
  return Text::Join(names, " ");
}

// Sorts by position, larger y first and then smaller x, so the result follows the rows as
// displayed and not the order of the children.
std::string CollectionGame::List() const {
  std::vector<Ref<SceneObject>> cards = screen->unitsParent->Children();
  std::ranges::sort(cards, {},
                    [](Ref<SceneObject> card) { return std::pair(-card->Position().y, card->Position().x); });
  std::vector<std::string> names;
  for (const Ref<SceneObject>& card : cards) names.push_back(card->name);
  return Text::Join(names, " ");
}

std::string TextAt(std::string_view path) { return FindObject(path)->GetComponent<Label>()->text; }
