#pragma once

#include <optional>

#include "core/rewards/reward.h"
#include "core/ui/popup_system.h"

class GridLayout;
class Label;

// Thanks the player for answering the survey, and readies the coin fly that pays for it.
class RewardConfirmationPopup : public PopupBase {
 public:
  Ref<GridLayout> icons;
  Ref<Label> rewardName;

  // The data is a RewardBundle.
  void SetData(const std::any& customData, PopupCallback onConfirmed) override;
  void OnAwesomeButtonClicked();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowContents();
  void OnBackKey(const BackKey_Event&);

  std::optional<RewardBundle> rewardBundleData;
  PopupCallback callback;
};
