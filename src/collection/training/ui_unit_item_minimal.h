#pragma once

#include <memory>

#include "collection/ui/unit_card_objects.h"
#include "engine/scene/component.h"

class Card;
class UIUnitSacrificeMenu;

// A card offered as a trainer. One that is in a deck is shown but cannot be picked.
class UIUnitItemMinimal : public Component {
 public:
  Ref<SceneObject> attackIcon;
  Ref<SceneObject> checkmark;
  Ref<SceneObject> usedInADeckOverlay;
  UnitCardObjects unitCardObjects;

  Ref<UIUnitSacrificeMenu> sacrificeMenu;
  // The list that it stands in.
  Ref<SceneObject> unitParentCategory;
  UnitItemData* unitData = nullptr;
  std::shared_ptr<Card> cardData;
  bool isSelected = false;
  bool isInADeck = false;

  void Init(UnitItemData* type, std::shared_ptr<Card> card, const CardUpgradeData& settings);
  void UpdateUI();
  void OnClick();
  void Highlight(bool pick);

 private:
  const CardUpgradeData* cardsUpgradeData = nullptr;
};
