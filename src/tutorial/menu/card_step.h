#pragma once

#include <functional>

#include "tutorial/menu/menu_step.h"

class UIUnitItem;
class UIUnitsSelectionScreen;

// A step that points at a card of the Dragons tab, or at one of the card's buttons.
class CardStep : public MaskedStep {
 public:
  Ref<UIUnitsSelectionScreen> selectionScreen;

 protected:
  using Filter = std::function<bool(const UIUnitItem&)>;
  using MaskedStep::MaskedStep;

  // In the order of the screen's list.
  std::vector<Ref<UIUnitItem>> Cards(const Filter& filter) const;
  Ref<UIUnitItem> FirstCard(const Filter& filter) const;
  // Scrolls to the card and asks for a tap on it. False when there is none, and the step has given up.
  bool GuideToCard(Ref<UIUnitItem> card, Action reaction);
};
