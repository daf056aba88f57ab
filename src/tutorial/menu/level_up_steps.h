#pragma once

#include "tutorial/menu/card_step.h"

class UIUnitInfo;
class UIUnitSacrificeMenu;
class UnitsInventory;

// The lesson in training: the player levels up the Uncommon dragon that the last battle gave.

// Announces the dragon, over the battle's result.
class TutorialStep_1_LevelUp_GoToInventory : public MenuStep {
 public:
  TutorialStep_1_LevelUp_GoToInventory()
      : MenuStep("Wow! You have received a 2 Star dragon. Let's level up our new dragon") {}
  bool CanStart() override;

 private:
  void Lead() override;
};

// Points at the dragon's card, unless the player has levelled an Uncommon already.
class TutorialStep_2_LevelUp_SelectCard : public CardStep, public TabOpening {
 public:
  UnitsInventory* unitsInventory = nullptr;
  Ref<SceneObject> campaignNodesPanel;
  std::vector<Ref<TutorialStep>> stepsToSkip;
  Ref<UIUnitItem> selectedCard;

  TutorialStep_2_LevelUp_SelectCard() : CardStep("Select a dragon to level up") {}
  bool CanStart() override { return Enabled(); }
  void Skip() override { PassAloud(); }
  void Next();

 private:
  void Lead() override;
  bool HasLevelledUncommon() const;
};

// Points at the card's Info button.
class TutorialStep_3_LevelUp_Experience : public MaskedStep {
 public:
  Ref<TutorialStep_2_LevelUp_SelectCard> selectCardStepRef;

  void Skip() override { PassAloud(); }

 private:
  void Lead() override;
};

// Points at the button that opens the training menu.
class TutorialStep_4_LevelUp_Upgrade : public MaskedStep {
 public:
  Ref<Button> upgradeBtn;

  void Skip() override { PassAloud(); }

 private:
  void Lead() override { AskForTap(upgradeBtn); }
};

// Has the player pick spare Commons as trainers, and train.
class TutorialStep_4_LevelUp_SacrificePanel : public MaskedStep {
 public:
  Ref<UIUnitSacrificeMenu> sacrificeMenu;
  Ref<Button> sacrificeBtn;
  Ref<SceneObject> closeBtn;
  int selectCards = 2;

  TutorialStep_4_LevelUp_SacrificePanel()
      : MaskedStep(
            "Choose the dragons to train with. Trainers share their experience, and are removed from the dragon "
            "Roster") {}
  void Skip() override { PassAloud(); }

 private:
  void Lead() override;
  void NextCard();
  void CheckSelected();
  void Next();
  void ReactToClick();
};

// Points at the Continue of the training's result.
class TutorialStep_5_LevelUp_UpgradeContinue : public MaskedStep {
 public:
  Ref<Button> continueButton;
  Ref<SceneObject> panel;
  Ref<UIUnitInfo> uiUnitInfo;

  bool CanStart() override;
  void Skip() override { PassAloud(); }

 private:
  void Lead() override { StartRoutine(WaitForButton()); }
  Routine WaitForButton();
  void ReactToClick();
};

// Closes the dragon's popup and frames the campaign button, with neither hand nor words.
class TutorialStep_6_LevelUp_GoToCampaign : public MaskedStep {
 public:
  Ref<Button> campaignButton;
  Ref<UIUnitInfo> unitInfo;

 private:
  void Lead() override;
  bool StandsAlone() const override { return true; }
};
