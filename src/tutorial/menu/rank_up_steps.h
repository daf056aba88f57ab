#pragma once

#include <memory>

#include "tutorial/menu/card_step.h"
#include "tutorial/menu/level_up_steps.h"

class Card;
class CardsUpgradeConfig;

// The lesson in ranking up, for a player who owns a dragon at its level limit.

// A step that looks for such a dragon, once.
class MaxLevelStep : public CardStep {
 public:
  CardsUpgradeConfig* upgradeConfig = nullptr;

 protected:
  using CardStep::CardStep;

  void CheckMaxLevelCard();

  std::shared_ptr<Card> maxLevelCard;

 private:
  bool cardsChecked = false;
};

// Explains ranking up, gives the materials for it and turns to the Dragons tab.
class TutorialStep_1_RankUp_GoToInventory : public MaxLevelStep, public TabOpening {
 public:
  TutorialStep_1_RankUp_GoToInventory() : MaxLevelStep("Once a dragon is fully leveled up, you can Rank Up them") {}
  bool CanStart() override;

 private:
  void Lead() override;
  void ReactToClick();
};

// Points at the dragon's card. Its message stays for the next step.
class TutorialStep_2_RankUp_SelectCard : public MaxLevelStep {
 public:
  TutorialStep_2_RankUp_SelectCard() : MaxLevelStep("Let's Rank Up \"Choose a common or uncommon\" Dragon") {}
  bool CanStart() override;

 private:
  void Lead() override;
  void ReactToClick();
};

// Points at the card's Info button.
class TutorialStep_3_RankUp_InfoClick : public CardStep {
 public:
  std::shared_ptr<Card> maxLevelCard;

 private:
  void Lead() override;
};

// Points at the button that opens the rank-up menu.
class TutorialStep_4_RankUp_RankUpClick : public MaskedStep {
 public:
  Ref<Button> rankUpButton;

  TutorialStep_4_RankUp_RankUpClick()
      : MaskedStep("Ranking Up Dragons requires Rank Up materials. Rank Up materials are earned in battle") {}

 private:
  void Lead() override;
};

// Points at that menu's own button. It follows the tap, whatever comes of it.
class TutorialStep_5_RankUp_RankUpPanel : public MaskedStep {
 public:
  Ref<Button> rankUpButton;
  Ref<SceneObject> panel;

 private:
  void Lead() override;
};

// Points at the Continue of the result.
class TutorialStep_6_RankUp_Complete : public MaskedStep {
 public:
  Ref<Button> continueBtn;
  Ref<SceneObject> panel;

 private:
  void Lead() override;
};

// Ends this lesson as the lesson in training can end.
class TutorialStep_7_RankUp_GoToCampaign : public TutorialStep_6_LevelUp_GoToCampaign {};
