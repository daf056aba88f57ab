#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

class ProfileData;

// One piece of advice.
class TipPanel : public Component {
 public:
  void ShowTip() { object->SetActive(true); }
  void HideTip() { object->SetActive(false); }
};

// Offers a random tip to a player who comes back to the menu on a losing streak, once the match's
// coins have flown.
class TipsManager : public Component {
 public:
  ProfileData* profileData = nullptr;
  std::vector<Ref<TipPanel>> tips;
  Ref<SceneObject> background;

  void ShowTip();
  void HideTip();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<TipPanel> currentTip;
  // The campaign's tab forgets the last match's kind before the coins have flown.
  bool afterCampaign = false;
};
