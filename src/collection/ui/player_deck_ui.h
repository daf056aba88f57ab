#pragma once

#include <memory>

#include "collection/ui/unit_card_objects.h"
#include "engine/scene/component.h"

class Card;
class CardsUpgradeConfig;
class PlayerDeckUI;
class UI_TabButton;
class UI_TabButtons;
class UIPanel;
class UITabMenu;
class UnitsInventory;

// One small card of a deck strip.
class PlayerCardUI : public Component {
 public:
  UnitCardObjects unitCardObjects;

  void Init(UnitItemData* type, std::shared_ptr<Card> card, Ref<PlayerDeckUI> strip);
  void UpdateUI();

 private:
  UnitItemData* data = nullptr;
  std::shared_ptr<Card> cardData;
  const CardUpgradeData* cardsUpgradeData = nullptr;
  const CardRankData* rankData = nullptr;
};

// The five dragons of the player's or the bot's deck, in the menu and before a match.
class PlayerDeckUI : public Component {
 public:
  UnitsInventory* inventory = nullptr;
  CardsUpgradeConfig* upgradeConfig = nullptr;
  std::vector<Ref<PlayerCardUI>> playerCards;
  Ref<UI_TabButtons> buttons;
  Ref<UITabMenu> uiTabManu;
  Ref<UI_TabButton> inventoryButton;
  const Sprite* blueArrow = nullptr;
  const Sprite* greenArrow = nullptr;
  bool selfInit = false;
  bool isPlayer = false;

  void Init();
  void UpdateUI();
  // The shortcut to the collection's tab.
  void GoToInventory(Ref<UIPanel> panel);

  void OnStart() override;
  void OnEnable() override;

 private:
  bool initialized = false;
  // The deck on show.
  std::vector<UnitItemData*> items;
  std::vector<std::shared_ptr<Card>> cards;
};
