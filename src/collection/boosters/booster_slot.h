#pragma once

#include "engine/scene/component.h"

class BoosterItemData;
class Image;
class Label;

// Shows one booster's picture and name.
class BoosterSlot : public Component {
 public:
  Ref<Label> boosterName;
  Ref<Image> boosterIcon;
  // For the item without a name, which stands for having none.
  std::string noBoosterText;

  void Init(BoosterItemData* item) { SetData(item); }
  BoosterItemData* Data() const { return booster; }
  void SetData(BoosterItemData* item);
  void UpdateUI();

 private:
  BoosterItemData* booster = nullptr;
};
