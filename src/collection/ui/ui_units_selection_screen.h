#pragma once

#include <unordered_map>

#include "collection/card.h"
#include "engine/assets/template.h"

class Canvas;
class CardsUpgradeConfig;
class GridLayout;
class Label;
class LayoutGroup;
class ProfileData;
class ScrollView;
class Toggle;
class UIUnitInfo;
class UIUnitItem;
class UnitSlot;
class UnitsInventory;
struct CardRankData;

// The Dragons tab: the deck being edited above, every owned card below. A card is highlighted by a
// tap, picked by its Use button, and then placed in a slot. The screen also holds the rules for
// buying levels, which the detail and training screens ask for.
class UIUnitsSelectionScreen : public Component {
 public:
  UnitsInventory* unitsInventory = nullptr;
  CardsUpgradeConfig* cardsUpgradeConfig = nullptr;
  ProfileData* profileData = nullptr;
  Ref<UIUnitInfo> unitInfoPopUp;
  Template<UIUnitItem> unitTemplate;
  std::vector<Ref<UnitSlot>> deckSlots;
  // Gives way to `selectedUnitParent` while a card is picked.
  Ref<SceneObject> listObject;
  Ref<SceneObject> selectedUnitParent;
  // These two are hidden for the campaign deck.
  Ref<SceneObject> deckSelectionObject;
  Ref<SceneObject> boosterParentObject;
  Ref<SceneObject> unitsParent;
  Ref<Label> currentSortTypeText;
  std::vector<Ref<Toggle>> decksToggles;
  Ref<SceneObject> cardsContainer;
  Ref<Canvas> mainCanvas;
  Ref<GridLayout> cardsLayout;
  // Off between refreshes, so that a card can come to the front without changing its place.
  std::vector<Ref<LayoutGroup>> contentGroups;
  Ref<ScrollView> scrollRect;

  // In the order they were made.
  std::vector<Ref<UIUnitItem>> unitsInstantiated;
  // The picked card.
  Ref<UIUnitItem> selectedItem;
  // The campaign deck is the one being edited.
  bool campaignDeck = false;
  // Why CanLevelUp last refused.
  std::string canLevelUpErrorString;

  void Init();
  void SortCardInventory();
  // Gives every owned card a widget, in the collection's order.
  void RefreshCardInventory();
  void RemoveCards(const CardList& cards);
  void RefresUI();
  void UpdateUI();

  void OnUnitHighlight(Ref<UIUnitItem> item);
  void OnUnitSelected(Ref<UIUnitItem> item);
  void ShowUnitInfo(Ref<UIUnitItem> item);
  // Puts a picked card back into the list.
  void OnUnitDeselect();
  void OnDeselectAllCards();

  std::vector<UnitItemData*>& EditedDeck() const;
  void SwitchDeck(bool campaign);
  void ChangeDeck(int index);
  void LoadSlots();
  void SortCollectionBy();
  // Scrolls a card to the middle, and returns the new scroll position.
  Vec2 CenterOnItem(Ref<SceneObject> target);
  static Vec2 GetWorldPointInWidget(Ref<SceneObject> widget, Vec2 worldPoint) { return widget->ToLocal(worldPoint); }

  // What a number of levels takes.
  int GetLevelGoldCost(const Card& card, int levelsToAdd) const;
  int GetLevelExpCost(const Card& card, int levelsToAdd) const;
  // Dust is due on reaching a level that is shown as a multiple of ten.
  int GetLevelDustCost(const Card& card, int levelsToAdd) const;
  bool HasEnoughDust(const Card& card) const;
  // Charges nothing.
  bool CanLevelUp(const Card& card, int levelsToAdd, bool ignoreExperience);
  // Buys one level, or as many as experience, coins and dust allow. Here dust is due one level
  // later than GetLevelDustCost counts it.
  void LevelUpDragon(Card& card, bool fullyLevel);

  void OnStart() override { Init(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<UIUnitItem> WidgetOf(const std::shared_ptr<Card>& card) const;
  // The first widget of each card. A collection may hold thousands, too many to search the list for each.
  std::unordered_map<const Card*, Ref<UIUnitItem>> WidgetsByCard() const;
  Ref<UIUnitItem> AddWidget(const std::shared_ptr<Card>& card);
  void SizeContainer() const;
  void RestoreCardOrder() const;
  Routine RefreshLayoutAtEndOfFrame();
  Routine ScrollButtonsIntoView(Ref<UIUnitItem> item);
  void ShowSortType() const;
  const CardRankData& RarityRowOf(const Card& card) const;
  bool BuyOneLevel(Card& card);

  Ref<UIUnitItem> highlightedItem;
  int inventoryCardsCount = 0;
  bool initialized = false;
};
