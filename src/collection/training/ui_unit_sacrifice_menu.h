#pragma once

#include "collection/card.h"
#include "collection/ui/unit_card_objects.h"
#include "engine/assets/template.h"

class Button;
class CardsUpgradeConfig;
class UIUnitItemMinimal;
class UIUnitSacrificeComplete;
class UIUnitsSelectionScreen;
class UnitsInventory;

// Training: other dragons are given up for good, and their experience levels this one. The menu
// previews what the picked trainers would buy.
class UIUnitSacrificeMenu : public Component {
 public:
  static constexpr int kMaxTrainers = 10;

  Ref<Label> selectedUnitsNumberText;
  // On the experience bar.
  Ref<Label> percentageText;
  Ref<Label> levelsGainedText;
  Ref<Label> goldCostText;
  Ref<Label> dustCostText;
  Ref<Label> displayLevelText;
  // One for each growth row.
  std::vector<Ref<Label>> baseStatsTexts;
  Ref<SceneObject> levelUpArrow;
  Ref<SceneObject> sacrificeWarningPopUp;
  Ref<SceneObject> levelUpVfx;
  Ref<UIUnitSacrificeComplete> sacrificeCompleteMenu;
  Ref<Image> dragonExpBar;
  const Sprite* btnDisabledSprite = nullptr;
  Ref<Button> sacrificeButton;
  UnitsInventory* unitsInventory = nullptr;
  CardsUpgradeConfig* cardsUpgradeConfig = nullptr;
  Template<UIUnitItemMinimal> tileTemplate;
  Ref<UIUnitsSelectionScreen> selectionScreen;
  UnitCardObjects unitCardObjects;
  Ref<Image> VFXDragonIcon;
  // The refusal banner.
  Ref<SceneObject> sacrificeFailedInfo;
  Ref<SceneObject> unitsParent;

  // The picked trainers, in the order of picking.
  std::vector<UnitItemData*> selectedDragons;
  CardList selectedCards;
  // In the order they were made.
  std::vector<Ref<UIUnitItemMinimal>> unitsInstantiated;
  // The preview has reached the dragon's level cap.
  bool maxLevelReached = false;
  Callback<> OnCardSelected;

  void Init(std::shared_ptr<Card> card, UnitItemData* type);
  void AddDragon(const std::shared_ptr<Card>& card, UnitItemData* type);
  void RemoveDragon(const std::shared_ptr<Card>& card, UnitItemData* type);
  void UpdateDisplay(int gainedExperience);
  void UpdateStats(int levels);

  bool BypassWarning() const { return bypassWarning; }
  // Once off, the warning about rare trainers stays off.
  void SetBypassWarning(bool /*ignored*/) { bypassWarning = true; }
  // The Train button. It leads to SacrificeDragons, by way of the warning if one is due.
  void CheckDragons();
  void SacrificeDragons();
  void ShowResultScreen();
  void HidePopUp() { sacrificeWarningPopUp->SetActive(false); }
  void HideInfo() { object->SetActive(false); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  UnitSaveData& Progress() const { return *selectedUnitCard->SavedData; }
  void FindCandidates();
  void BuildTiles();
  void AddTile(const std::shared_ptr<Card>& card, UnitItemData* type);
  int ExperienceOf(const Card& card, const UnitItemData& type) const;
  // Nothing at the dragon's level cap.
  std::optional<int> XpToLeave(int level) const;
  void ShowBar(int level, int experience) const;
  void ShowCost(Label& label, int currency, int cost) const;
  void ShowTrainButton(bool enabled) const;
  void ShowSelectedCount() const;

  UnitItemData* selectedUnit = nullptr;
  std::shared_ptr<Card> selectedUnitCard;
  std::shared_ptr<CardList> cardsInInventory;
  // Every other owned card, and its type.
  CardList cardsAvailableForSacrifice;
  std::vector<UnitItemData*> unitsAvailableForSacrifice;
  int expGained = 0;
  // By the preview, and once the dragon has trained, in fact.
  int addedLevels = 0;
  int totalGoldCost = 0;
  int totalDustCost = 0;
  bool canSacrifice = false;
  bool bypassWarning = false;
};

// Shows what a training came to.
class UIUnitSacrificeComplete : public Component {
 public:
  Ref<Label> levelText;
  Ref<Label> levelsGainedText;
  Ref<Label> xpText;
  std::vector<Ref<Label>> baseStatsTexts;
  Ref<Image> dragonExpBar;
  Ref<Image> selectedUnitImage;
  Ref<SceneObject> levelUpArrow;

  void Init(float fill, std::string barText, int levelsGained, const Card& card, const UnitItemData& type);
  void HideInfo() { object->SetActive(false); }
};
