#pragma once

#include <string>

#include "tutorial/menu/card_step.h"

class TrophyPregressionSystem;
class UnitsInventory;

// The lesson in buying a level with coins, which follows the long lesson in the ladder.

// A step whose message stands near the middle of the screen unless the scene places it.
class UpgradeMessageStep : public MenuStep {
 public:
  float messagePosYPos = 10;

  void OnCreate() override { messagePosY = messagePosYPos; }

 protected:
  using MenuStep::MenuStep;
};

// Congratulates the player, or leaves the lesson out if its dragon has been levelled already.
class Tutorial_Step30_Congratulations : public UpgradeMessageStep {
 public:
  Ref<TrophyPregressionSystem> trophyPregression;
  Ref<SceneObject> trainingCampButton;
  UnitsInventory* unitsInventory = nullptr;
  // The name of the lesson's dragon.
  std::string selectedUnit;
  std::vector<Ref<TutorialStep>> stepsToSkip;

  Tutorial_Step30_Congratulations() : UpgradeMessageStep("Congratulations on your first victory!!!") {}
  bool CanStart() override;

 private:
  void Lead() override;
  bool StandsAlone() const override { return true; }
  void ReactToClick();
};

// Proposes the upgrade and turns to the Dragons tab.
class Tutorial_Step31_Upgrade : public UpgradeMessageStep {
 public:
  Ref<UI_TabButtons> buttons;
  Ref<UIPanel> inventoryPanel;
  Ref<UITabMenu> uiTabMenu;
  Ref<UI_TabButton> btn;
  Ref<TrophyPregressionSystem> progressionSystem;

  Tutorial_Step31_Upgrade()
      : UpgradeMessageStep(
            "Looks like you have enough amount of cards to upgrade a dragon. Let's make the dragon more powerful") {}
  void Skip() override { PassSilently(); }

 private:
  void Lead() override;
  Routine WaitForLadder();
};

// A step about the card of the dragon that the scene names.
class NamedCardStep : public CardStep {
 public:
  std::string cardToSelect;

  void Skip() override { PassSilently(); }

 protected:
  Ref<UIUnitItem> NamedCard() const;
};

class Tutorial_Step31_0_ClickOnCard : public NamedCardStep {
  void Lead() override;
};

// Points at the card's Info button, which reads Upgrade by now.
class Tutorial_Step31_1_ClickOnUpgrade : public NamedCardStep {
  void Lead() override;
};

class Tutorial_Step31_2_UpgradeCard : public MaskedStep {
 public:
  Ref<Button> upgradeButton;

  void Skip() override { PassSilently(); }

 private:
  void Lead() override;
};

// Turns to the home tab when any button of the upgrade's panel is tapped.
class Tutorial_Step31_3_BackToHome : public MenuStep {
 public:
  Ref<UI_TabButtons> buttons;
  Ref<UIPanel> homePanel;
  Ref<UITabMenu> uiTabMenu;
  Ref<UI_TabButton> btn;
  Ref<SceneObject> upgradePanelParent;

  void Skip() override { PassSilently(); }

 private:
  void Lead() override;
};

// Points at Play, and takes away the means of cancelling the search.
class Tutorial_Step31_4_HighlightPlay : public MenuStep {
 public:
  Ref<Button> playButton;
  Ref<SceneObject> cancelButton;
  Ref<SceneObject> trainingCampButton;
  Ref<SceneObject> mask;
  Ref<SceneObject> maskPanel;
  Ref<Button> btn;

  bool CanStart() override { return Enabled(); }

 private:
  void Lead() override;
  MaskParts Parts() const override { return {mask, maskPanel, btn}; }
  bool StandsAlone() const override { return true; }
};
