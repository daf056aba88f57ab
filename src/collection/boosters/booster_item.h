#pragma once

#include "engine/scene/scene_object.h"

class BoosterItemData;
class Image;
class Label;

// A booster's tile: how many the player has, or else its price. In the popup before a match it also
// counts how many to buy.
class BoosterItem : public Component {
 public:
  using Handler = std::function<void(Ref<BoosterItem>)>;

  Ref<Image> boosterIcon;
  Ref<Label> boosterName;
  Ref<Label> quantityText;
  Ref<Label> priceText;
  Ref<SceneObject> selectedBackgroundImage;
  Ref<SceneObject> selectedIconImage;
  Ref<SceneObject> priceObject;
  Ref<SceneObject> quantityObject;
  // May be absent.
  Ref<Label> buyCountText;

  BoosterItemData* itemData = nullptr;
  Callback<> OnBuyCountChanged;

  void Init(BoosterItemData* item, Handler selected, Action quantityChanged);
  void UpdateData();
  void OnClick();
  void SelectBooster(bool selected);

  int Quantity() const;
  void SetQuantity(int quantity);
  int BuyCount() const { return buyCount; }
  void SetBuyCount(int count);
  void AddCount() { SetBuyCount(buyCount + 1); }
  void RemoveCount() { SetBuyCount(std::max(buyCount - 1, 0)); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int buyCount = 0;
  Handler onSelected;
  Action OnQuantityChanged;
};
