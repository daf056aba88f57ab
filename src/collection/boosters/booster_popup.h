#pragma once

#include "collection/boosters/booster_list.h"

class BuyBoosterPopup;
class Image;
class Label;
struct Sprite;

// Offered before a match without a booster: choose one, or stock up on several at once.
class BoosterPopup : public BoosterList {
 public:
  Ref<Label> boostersPriceText;
  Ref<Image> buyButtonImage;
  const Sprite* canBuySprite = nullptr;
  const Sprite* grayedBuySprite = nullptr;
  Ref<BuyBoosterPopup> buyBoosterPopup;
  Ref<SceneObject> notEnoughCoins;

  void OnItemSelected(Ref<BoosterItem> item) override;
  int GetFinalPrice() const;
  void UpdateUI();
  void BuyBoosters();
  // Keeps this hint away for the rest of the run, unless the player has shown interest in buying.
  void DontShow(std::string id);

  void OnStart() override;
  void OnEnable() override;

 private:
  bool buyPressed = false;
};
