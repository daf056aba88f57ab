#pragma once

#include "collection/card.h"
#include "engine/assets/template.h"

class Animator;
class Button;
class CardsUpgradeConfig;
class Image;
class Label;
class UIUnitAttribute;
class UIUnitInfo;
struct AbilityAttribute;
struct Sprite;

// Celebrates an upgrade: the level ticks over, then each value that it changed drops in.
class CardUpgradePanel : public Component {
 public:
  CardsUpgradeConfig* upgradeData = nullptr;
  Ref<SceneObject> panel;
  Ref<Label> unitName;
  Ref<Label> unitLevel;
  Ref<Label> unitCardsCount;
  Ref<Image> unitCardsCountBar;
  Ref<Image> unitIcon;
  Ref<Image> background;
  Ref<Image> levelBackground;
  Ref<SceneObject> attributesParent;
  Template<UIUnitAttribute> attribute;
  Color upgradeAvailColor;
  Color upgradeNotAvail;
  Ref<SceneObject> blueArrow;
  Ref<SceneObject> greenArrow;
  Ref<SceneObject> attackIcon;
  Ref<Button> m_ContinueButton;
  // Seconds between rows, and that a row takes to pop in.
  int m_TimeInAttributeSpwan = 1;
  float attributespwanAnimTime = 0.5f;

  // Given by the detail screen.
  std::vector<Ref<Animator>> anims;

  bool IsEnabled() const { return panel->IsActive(); }
  // Before the level is bought, to show the card as it was.
  void Init(Ref<UIUnitInfo> info, CardsUpgradeConfig* upgradeConfig);
  // After it.
  void ShowCardUpgradeScreen(Ref<UIUnitInfo> info, CardsUpgradeConfig* upgradeConfig);
  // Shows the card's level and experience as they are now.
  void UpdateValues();
  // Closes the detail screen too.
  void Hide();
  void OnClickContinueButton() { Hide(); }
  static void ScaleAnimation(Ref<SceneObject> target, float time);

 private:
  // A value before and after the new level.
  using Change = std::pair<float, float>;

  void Follow(Ref<UIUnitInfo> info, CardsUpgradeConfig* upgradeConfig);
  Routine ShowRows();
  Change ChangeOf(AttributeType kind, float base) const;
  Change AbilityChangeOf(const AbilityAttribute& ability) const;
  void AddRow(const std::string& title, float value, const Sprite* icon, AttributeType kind);

  Ref<UIUnitInfo> unitInfo;
  CardsUpgradeConfig* cardsUpgradeConfig = nullptr;
  // The panel's own, since the detail screen may close under it.
  UnitItemData* type = nullptr;
  std::shared_ptr<Card> card;
};

// Lets the panel's animation choose the moment at which the new level shows.
class UpgradePanel_AnimationEvents : public Component {
 public:
  Ref<UIUnitInfo> unitInfo;

  void TriggerChanges();
};

// The hint before a match that a dragon could be upgraded.
class CardUpgradePopup : public Component {
 public:
  // For the rest of the run.
  void DontShow(std::string id);
};
