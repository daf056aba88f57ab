/*
 * Runs the collection screen: it keeps one widget for each owned card, sorts and lays them out,
 * and fills the slots of the deck being edited. Sorting is a routine of the inventory that calls
 * back into RefreshCardInventory, which adds widgets for new cards and restores the order. A
 * tapped card becomes highlightedItem, and its Use button makes it selectedItem and stores the
 * pick in the inventory. Layout groups are switched on only during RefresUI, so any change to the
 * cards needs a refresh to become visible.
 */
#include "collection/ui/ui_units_selection_screen.h"

#include "collection/collection_analytics_events.h"
#include "collection/collection_events.h"
#include "collection/detail/ui_unit_info.h"
#include "collection/ui/ui_unit_item.h"
#include "collection/ui/unit_slot.h"
#include "collection/units_inventory.h"
#include "core/profile/profile.h"
#include "engine/engine.h"

REGISTER(UIUnitsSelectionScreen) {
  FIELDS(unitsInventory, cardsUpgradeConfig, profileData, unitInfoPopUp, unitTemplate, deckSlots, listObject,
         selectedUnitParent, deckSelectionObject, boosterParentObject, unitsParent, currentSortTypeText, decksToggles,
         cardsContainer, mainCanvas, cardsLayout, contentGroups, scrollRect);
  METHODS(RefreshCardInventory, RefresUI, OnUnitDeselect, OnDeselectAllCards, SwitchDeck, ChangeDeck, SortCollectionBy);
}

namespace {
// The sort index wraps at this number and is cast to SortType, so it has to match the number of
// sort types.
constexpr int kSortTypeCount = 3;
// Under the last row, for a highlighted card's buttons.
constexpr float kRoomBelowCards = 300;
constexpr float kScrollSeconds = 0.2f;
}  // namespace

void UIUnitsSelectionScreen::Init() {
  unitsInventory->playerSelectedUnit = nullptr;
  // A repeated Init only drops the pick, as the widgets, slots and toggles are already set up.
  if (!unitsInstantiated.empty()) return;

  unitsInventory->CheckForNull();
  LoadSlots();
  ShowSortType();
  SortCardInventory();
  UpdateUI();
  RefresUI();
  EventManager::Raise(INVENTORY_CLICK(cardsUpgradeConfig, inventoryCardsCount));
  initialized = true;
  decksToggles.at(unitsInventory->DeckIndex())->SetIsOn(true);
  StartRoutine(RefreshLayoutAtEndOfFrame());
}

void UIUnitsSelectionScreen::OnEnable() {
  unitInfoPopUp->object->SetActive(false);
  EventManager::AddListener<UpdateInventory>(this, &UIUnitsSelectionScreen::SortCardInventory);
  // Before the first Init there are no widgets to lay out.
  if (initialized) RefresUI();
}

void UIUnitsSelectionScreen::OnDisable() {
  // Paired with OnEnable, so a hidden screen does not react to inventory updates.
  EventManager::RemoveListener<UpdateInventory>(this, &UIUnitsSelectionScreen::SortCardInventory);
}

void UIUnitsSelectionScreen::SortCardInventory() {
  // The widgets are refreshed from the callback, so that they follow the order the sort has
  // produced.
  StartRoutine(unitsInventory->SortInventory([this] { RefreshCardInventory(); }));
}

void UIUnitsSelectionScreen::RefreshCardInventory() {
  std::unordered_map<const Card*, Ref<UIUnitItem>> widgets = WidgetsByCard();
  for (const std::shared_ptr<Card>& card : *unitsInventory->inventory) {
    const auto found = widgets.find(card.get());
    // The new widget is recorded at once, so a card listed twice still gets one widget. Widgets of
    // cards that left the inventory stay until RemoveCards is called.
    if (found == widgets.end() || !found->second) widgets.insert_or_assign(card.get(), AddWidget(card));
  }
  RestoreCardOrder();
  SizeContainer();
  StartRoutine(RefreshLayoutAtEndOfFrame());
}

Ref<UIUnitItem> UIUnitsSelectionScreen::WidgetOf(const std::shared_ptr<Card>& card) const {
  // A linear search, suited to a few cards. Loops over the whole inventory use WidgetsByCard.
  const auto found = std::ranges::find(unitsInstantiated, card, &UIUnitItem::cardData);
  return found == unitsInstantiated.end() ? nullptr : *found;
}

std::unordered_map<const Card*, Ref<UIUnitItem>> UIUnitsSelectionScreen::WidgetsByCard() const {
  std::unordered_map<const Card*, Ref<UIUnitItem>> widgets;
  // The raw pointers used as keys stay valid while the widgets live, since each widget shares
  // ownership of its card.
  for (const Ref<UIUnitItem>& widget : unitsInstantiated) widgets.try_emplace(widget->cardData.get(), widget);
  return widgets;
}

Ref<UIUnitItem> UIUnitsSelectionScreen::AddWidget(const std::shared_ptr<Card>& card) {
  UnitItemData* type = unitsInventory->TypeOf(*card);
  const Ref<UIUnitItem> widget = Instantiate(unitTemplate, unitsParent);
  widget->object->name = type->name;
  widget->unitParentCategory = unitsParent;
  // The handlers hold a plain pointer to this screen, so it must outlive its widgets.
  widget->Init(type, unitsInventory, cardsUpgradeConfig, card, cardsUpgradeConfig->SettingsOf(type->category),
               cardsUpgradeConfig->RankRow(card->SavedData->rank),
               std::bind_front(&UIUnitsSelectionScreen::OnUnitHighlight, this),
               std::bind_front(&UIUnitsSelectionScreen::OnUnitSelected, this),
               std::bind_front(&UIUnitsSelectionScreen::ShowUnitInfo, this));
  unitsInstantiated.push_back(widget);
  // SizeContainer relies on this count, so it has to change together with unitsInstantiated.
  ++inventoryCardsCount;
  return widget;
}

void UIUnitsSelectionScreen::RemoveCards(const CardList& cards) {
  for (const std::shared_ptr<Card>& card : cards) {
    const Ref<UIUnitItem> widget = WidgetOf(card);
    if (!widget) continue;
    // Taken off the list before it is destroyed, so that later lookups and reorderings no longer
    // meet it.
    RemoveFirst(unitsInstantiated, widget);
    --inventoryCardsCount;
    // Hidden too, or the layout would still keep its place.
    widget->object->SetActive(false);
    Destroy(widget->object);
  }
  SizeContainer();
  StartRoutine(RefreshLayoutAtEndOfFrame());
}

void UIUnitsSelectionScreen::SizeContainer() const {
  const Vec2 pitch = cardsLayout->cellSize + cardsLayout->spacing;
  const Vec2 padding = cardsLayout->padding.Total();
  // A width of 1080 with padding 40 and a pitch of 260 gives 1040 / 260 = 4 columns. The minimum
  // of one keeps a narrow canvas from causing a division by zero below.
  const int columns = std::max(1, ToInt((mainCanvas->object->Size().x - padding.x) / pitch.x));
  // Rounds up, so that a partly filled row counts: 9 cards in 4 columns give (9 + 3) / 4 = 3 rows.
  // No cards give 0 rows.
  const int rows = (inventoryCardsCount + columns - 1) / columns;
  cardsContainer->SetSize({cardsContainer->Size().x, rows * pitch.y + padding.y + kRoomBelowCards});
}

void UIUnitsSelectionScreen::RestoreCardOrder() const {
  const std::unordered_map<const Card*, Ref<UIUnitItem>> widgets = WidgetsByCard();
  std::vector<Ref<SceneObject>> order;
  for (const std::shared_ptr<Card>& card : *unitsInventory->inventory) {
    const auto found = widgets.find(card.get());
    // A card without a widget is skipped, because the sort can be ahead of the widgets.
    if (found != widgets.end() && found->second) order.emplace_back(found->second->object);
  }
  // This also sends a highlighted card back to its sorted place, so RefresUI has to raise it again
  // afterwards.
  SceneObject::SetAsLastSiblings(order);
}

void UIUnitsSelectionScreen::RefresUI() {
  Log::Info("[UIUnitsSelectionScreen]RefresUI");
  RestoreCardOrder();
  // The groups work only for this rebuild. The order must be restored before it, as the layout
  // places cards by their sibling order.
  for (const Ref<LayoutGroup>& group : contentGroups) group->SetEnabled(true);
  RebuildLayout(cardsContainer);
  for (const Ref<LayoutGroup>& group : contentGroups) group->SetEnabled(false);
  // Has to follow the switching off of the groups, or coming to the front would move the card to
  // the last cell.
  if (highlightedItem) highlightedItem->object->SetAsLastSibling();
}

Routine UIUnitsSelectionScreen::RefreshLayoutAtEndOfFrame() {
  // Lets the other changes of this frame finish, so that one layout pass covers them.
  co_await EndOfFrame();
  RefresUI();
}

void UIUnitsSelectionScreen::UpdateUI() {
  Log::Info("UpdateUI");
  if (unitsInventory->selectedUnits.empty()) Log::Error("unitsInventory.SelectedUnits = null");
  RebuildLayout(cardsContainer);
}

void UIUnitsSelectionScreen::OnUnitHighlight(Ref<UIUnitItem> item) {
  // A second tap on the open card must not close it.
  if (!item || item == highlightedItem) return;
  // Comes before the assignment, because it clears highlightedItem and would otherwise close the
  // new card.
  OnDeselectAllCards();
  highlightedItem = item;
  StartRoutine(ScrollButtonsIntoView(item));
}

Routine UIUnitsSelectionScreen::ScrollButtonsIntoView(Ref<UIUnitItem> item) {
  // The item shows its selected background only after the highlight handler has returned, so its
  // extent is measured a frame later.
  co_await NextFrame();
  // During the wait another card may have been highlighted, or this one closed.
  if (item != highlightedItem || !item) co_return;
  // How far the card's background reaches below the visible area. With the view's bottom at 100
  // and the background's at 40, the content moves up by 60. Zero or less means that it already
  // fits.
  const float hidden = scrollRect->object->WorldRect().min.y - item->backgroundSelected->WorldRect().min.y;
  if (hidden <= 0) co_return;
  // Ends any scrolling still under way, which would work against the tween.
  scrollRect->StopMovement();
  Tweens::MoveBy(cardsContainer, {0, hidden}, kScrollSeconds);
}

void UIUnitsSelectionScreen::OnDeselectAllCards() {
  if (!highlightedItem) return;
  // The field is emptied before the card closes, so a following refresh does not raise it again.
  std::exchange(highlightedItem, nullptr)->Highlight(false);
  RestoreCardOrder();
}

void UIUnitsSelectionScreen::ShowUnitInfo(Ref<UIUnitItem> item) {
  Log::Info("ShowUnitInfo");
  unitInfoPopUp->ShowInfoPopUp(item->data, item->cardData, item);
  OnDeselectAllCards();
}

void UIUnitsSelectionScreen::OnUnitSelected(Ref<UIUnitItem> item) {
  // Closes the card while it is still in the list, before it moves to its own parent.
  OnDeselectAllCards();
  for (const Ref<UnitSlot>& slot : deckSlots) slot->SetInviting(true);
  // The pick is shared through the inventory, where code outside this screen can read it.
  // OnUnitDeselect clears both fields again.
  unitsInventory->playerSelectedUnit = item->data;
  unitsInventory->playerSelectedCard = item->cardData;

  selectedItem = item;
  selectedUnitParent->SetActive(true);
  item->object->SetParent(selectedUnitParent, false);
  item->object->SetLocalPosition({});
  listObject->SetActive(false);
}

void UIUnitsSelectionScreen::OnUnitDeselect() {
  OnDeselectAllCards();
  for (const Ref<UnitSlot>& slot : deckSlots) slot->SetInviting(false);
  // Calling this without a pick is allowed and merely stops the slots inviting and closes an open
  // card.
  if (!selectedItem) return;

  // Undoes OnUnitSelected step by step. The closing RefresUI then puts the card back at its sorted
  // place.
  selectedItem->object->SetParent(selectedItem->unitParentCategory, false);
  selectedItem->isSelected = false;
  selectedItem = nullptr;
  listObject->SetActive(true);
  selectedUnitParent->SetActive(false);
  unitsInventory->playerSelectedUnit = nullptr;
  unitsInventory->playerSelectedCard = nullptr;
  RefresUI();
}

std::vector<UnitItemData*>& UIUnitsSelectionScreen::EditedDeck() const {
  // Returns the inventory's own list and not a copy, so a change made through it changes the deck.
  return unitsInventory->ResolvedUnits(campaignDeck);
}

void UIUnitsSelectionScreen::SwitchDeck(bool campaign) {
  campaignDeck = campaign;
  deckSelectionObject->SetActive(!campaign);
  boosterParentObject->SetActive(!campaign);
  // The campaign deck has no index to choose from, so it passes the marker value instead.
  ChangeDeck(campaign ? UnitsInventory::kSameDeck : unitsInventory->DeckIndex());
}

void UIUnitsSelectionScreen::ChangeDeck(int index) {
  // Must come before LoadSlots, which reads the deck that the inventory has resolved.
  unitsInventory->SetDeckData(campaignDeck, index);
  LoadSlots();
  Log::Info("[Inventory] Deck changed");
  UpdateUI();
  // An open card's Use button was decided by the other deck.
  OnDeselectAllCards();
}

void UIUnitsSelectionScreen::LoadSlots() {
  const std::vector<UnitItemData*>& types = EditedDeck();
  const CardList& cards = unitsInventory->ResolvedCards(campaignDeck);
  // Stops at the shorter of the two lists, so surplus slots or deck entries are ignored.
  for (int i = 0; i < std::min(Count(deckSlots), Count(types)); ++i) {
    // An empty place has no category to look up settings by, so Init is not called for its slot.
    if (!types[i] || !cards.at(i)) continue;
    deckSlots[i]->Init(types[i], cards[i], cardsUpgradeConfig->SettingsOf(types[i]->category));
  }
}

void UIUnitsSelectionScreen::SortCollectionBy() {
  // Cycles through the types: 0, 1, 2, then (2 + 1) % 3 = 0 again.
  unitsInventory->currentSortIndex = (unitsInventory->currentSortIndex + 1) % kSortTypeCount;
  ShowSortType();
  // The sorting itself is done by this screen's own listener, which is registered only while the
  // screen is enabled.
  EventManager::Raise(UpdateInventory());
}

void UIUnitsSelectionScreen::ShowSortType() const {
  currentSortTypeText->text = EnumName(static_cast<SortType>(unitsInventory->currentSortIndex));
}

Vec2 UIUnitsSelectionScreen::CenterOnItem(Ref<SceneObject> target) {
  const Vec2 position = scrollRect->PositionCentering(*target);
  scrollRect->SetNormalizedPosition(position);
  return position;
}
