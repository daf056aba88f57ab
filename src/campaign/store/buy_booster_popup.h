#pragma once

#include "engine/base/containers.h"
#include "engine/scene/component.h"

class BoosterItemData;
class Label;
class ProfileData;

// Asks the player to confirm a purchase of boosters, and makes it.
class BuyBoosterPopup : public Component {
 public:
  using Order = OrderedMap<BoosterItemData*, int>;

  ProfileData* profile = nullptr;
  Ref<Label> buyText;

  // The caller has made sure that the player can pay.
  void Show(Order counts, Action onBought);
  void Buy();
  void BuySingle(BoosterItemData* booster);
  void Hide();

 private:
  void Purchase(BoosterItemData* booster, int count);

  Order buyCount;
  Action OnBoosterBought;
};
