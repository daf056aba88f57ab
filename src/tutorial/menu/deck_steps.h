#pragma once

#include "tutorial/menu/card_step.h"

class Campaign_Node;

// The lesson in decks: the player puts the dragon that was just levelled into one.

// Once its node is won, says so and turns to the Dragons tab.
class TutorialStep_1_AddNewDragon : public MenuStep, public TabOpening {
 public:
  Campaign_Node* node = nullptr;

  TutorialStep_1_AddNewDragon();
  bool CanStart() override;

 private:
  void Lead() override;
};

// Points at the dragon's card, unless the deck holds a levelled dragon already.
class TutorialStep_2ChangeCard : public CardStep, public TabOpening {
 public:
  std::vector<Ref<TutorialStep>> stepsToSkip;
  Ref<UIUnitItem> selectedCard;
  // The deck holds a levelled dragon, so the lesson was passed over.
  bool cardInDeck = false;

  TutorialStep_2ChangeCard();
  bool CanStart() override { return Enabled(); }
  void Skip() override { PassAloud(); }

 private:
  void Lead() override;
  bool StandsAlone() const override { return true; }
};

// Points at the card's Use button.
class TutorialStep_3SelectCard : public MaskedStep {
 public:
  Ref<TutorialStep_2ChangeCard> selectCardStepRef;

  void Skip() override { PassAloud(); }

 private:
  void Lead() override;
};

// Points at any one of the deck's slots.
class TutorialStep_4SelectSlot : public CardStep {
 public:
  void Skip() override { PassAloud(); }

 private:
  void Lead() override;
};
