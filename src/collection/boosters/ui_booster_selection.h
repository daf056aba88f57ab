#pragma once

#include "collection/boosters/booster_list.h"

class BoosterSlot;
class Label;
struct BOOSTER_CARD_SELECT;

// The boosters of the Dragons tab. A tap chooses one that the player owns, and offers any other for sale.
class UIBoosterSelection : public BoosterList {
 public:
  // The question before a purchase, the booster on offer there, and its price.
  Ref<SceneObject> buyPanel;
  Ref<BoosterSlot> offerSlot;
  Ref<Label> offerPriceText;
  // Shown along with the popup for too few coins.
  Ref<SceneObject> popupPanel;
  // Shows the choice beside the deck.
  Ref<BoosterSlot> choiceSlot;

  void OnItemSelected(Ref<BoosterItem> item) override;
  void ChangeBooster(const BOOSTER_CARD_SELECT& event);
  void BuyBooster();
  void ClosePopup() { popupPanel->SetActive(false); }

  void OnStart() override;
};
