#pragma once

#include "engine/scene/scene_object.h"

class BoosterInventory;
class CardsUpgradeConfig;
class ProfileData;
class RuntimeMatchData;
class UIPanel;
class UITabMenu;
class UnitsInventory;

// The home screen's buttons. Play may first suggest a booster or a dragon's level-up.
class UIButtonsEvents : public Component {
 public:
  RuntimeMatchData* runtimeMatchData = nullptr;
  UnitsInventory* unitsInventory = nullptr;
  BoosterInventory* boosterInventory = nullptr;
  ProfileData* profile = nullptr;
  CardsUpgradeConfig* cardsUpgradeConfig = nullptr;
  Ref<UITabMenu> uiTabMenu;
  Ref<SceneObject> cardUpgradePopup;
  Ref<SceneObject> buyBoosterPopup;

  void PlayMatch();
  // Starts the search with no more questions.
  void Play();
  void ShowPanel(Ref<UIPanel> panel);
  void IncreaseIgnoreTimes();

  void OnStart() override;

 private:
  bool ShouldOfferBooster() const;
  bool CanUpgradeADragon() const;

  int ignoredTimes = 0;
};
