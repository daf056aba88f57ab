#pragma once

#include "collection/card.h"
#include "collection/cards_upgrade_config.h"
#include "engine/assets/template.h"

class Button;
class Image;
class Label;
class UIUnitRankupComplete;
class UnitsInventory;

// One material that a rank-up takes: how many the player has, of how many.
class UIMaterialDisplay : public Component {
 public:
  Ref<Image> materialImage;
  Ref<Label> materialQuantityText;
  Ref<Label> materialName;
  Color missingColor;

  void Init(int counter, const Sprite* sprite, int needed, const UnitsInventory& inventory);
};

// Trades materials for a rank: a dragon at its level cap starts again from level 1, with the stats
// it had grown to, and more, as its new base.
class UIUnitRankupMenu : public Component {
 public:
  std::vector<Ref<Image>> dragonImages;
  const Sprite* disabledBtnSprite = nullptr;
  Ref<Label> currentLevelText;
  // One for each growth row; the sixth is for the active ability's rank.
  std::vector<Ref<Label>> currentStatsTexts;
  std::vector<Ref<Label>> rankupStatsTexts;
  std::vector<Ref<SceneObject>> currentRankStars;
  std::vector<Ref<SceneObject>> nextRankStars;
  Template<UIMaterialDisplay> materialTemplate;
  Ref<SceneObject> rankupWarningPopup;
  Ref<Button> rankUpBtn;
  UnitsInventory* unitsInventory = nullptr;
  Ref<UIUnitRankupComplete> rankupCompleteMenu;
  Ref<SceneObject> materialsHolder;
  CardsUpgradeConfig* cardsUpgradeConfig = nullptr;

  // The material counter that a dragon draws on.
  static int CounterOf(MaterialCategory category, const UnitItemData& type);

  void Init(std::shared_ptr<Card> card, UnitItemData* type);
  // Asks for confirmation, which leads to RankUp.
  void CheckRankup();
  void RankUp();
  void ShowRankScreen();
  void HidePopUp() { rankupWarningPopup->SetActive(false); }
  void HideInfo() { object->SetActive(false); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  const std::vector<MaterialData>& Requirements() const;
  void ShowMaterials();
  void RaiseBaseStats() const;

  UnitItemData* selectedUnit = nullptr;
  std::shared_ptr<Card> selectedUnitCard;
  bool canRankup = false;
  std::vector<Ref<SceneObject>> instantiatedItems;
};

// Shows a dragon at its new rank.
class UIUnitRankupComplete : public Component {
 public:
  std::vector<Ref<Label>> baseStatsTexts;
  Ref<Image> selectedUnitImage;
  std::vector<Ref<SceneObject>> stars;
  CardsUpgradeConfig* cardsUpgradeConfig = nullptr;

  void Init(int activeStars, const Card& card, const UnitItemData& type);
  void HideInfo() { object->SetActive(false); }
};
