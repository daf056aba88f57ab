#pragma once

#include "core/rewards/reward.h"
#include "engine/scene/component.h"

class Image;
class Label;

// Shows a single reward. Coins are paid by the fly that closing the panel starts.
class RewardPanel : public Component {
 public:
  Ref<Label> title;
  Ref<Label> amount;
  Ref<Image> icon;

  void ShowPanel(const Reward& shown);
  void ClosePanel();

 private:
  Reward reward;
};
