#pragma once

#include <memory>

#include "collection/ui/unit_card_objects.h"
#include "engine/scene/component.h"

class Button;
class Card;
class CardsUpgradeConfig;
class TweenAnimation;
class UnitsInventory;

// One owned card in the collection's list. A tap opens its Info and Use buttons.
class UIUnitItem : public Component {
 public:
  using Handler = std::function<void(Ref<UIUnitItem>)>;

  UnitCardObjects unitCardObjects;
  Ref<Label> infoButtonText;
  Ref<Label> upgradeValueText;
  Ref<Button> infoButton;
  Ref<Button> selectButton;
  Ref<Button> cardButton;
  Ref<TweenAnimation> anim;
  Ref<SceneObject> backgroundSelected;
  Color upgradeAvailColor;
  Color upgradeNotAvail;

  UnitItemData* data = nullptr;
  std::shared_ptr<Card> cardData;
  // The list that it goes back to after it was picked.
  Ref<SceneObject> unitParentCategory;
  // Picked, and waiting for a deck slot.
  bool isSelected = false;

  void Init(UnitItemData* type, UnitsInventory* inventory, CardsUpgradeConfig* config, std::shared_ptr<Card> card,
            const CardUpgradeData& settings, const CardRankData& row, Handler onHighlight, Handler onSelected,
            Handler onInfo);
  void UpdateUI();
  void Highlight(bool on);

  void OnClick();
  void OnInfo();
  void OnSelect();

  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool IsInEditedDeck() const;

  UnitsInventory* unitsInventory = nullptr;
  CardsUpgradeConfig* cardsUpgradeConfig = nullptr;
  const CardUpgradeData* cardsUpgradeData = nullptr;
  const CardRankData* cardsRankData = nullptr;
  Handler OnUnitHighlight;
  Handler OnUnitSelected;
  Handler OnUnitInfo;
};
