#pragma once

#include <string>

#include "engine/scene/component.h"

class CardsUpgradeConfig;
class ProfileData;
class ProgressionSystem;
class RuntimeMatchData;
class UnitsInventory;

// What the menus' buttons call in order to tell analytics that they were pressed.
class UIAnalyticsEvents : public Component {
 public:
  UnitsInventory* inventory = nullptr;
  CardsUpgradeConfig* cardsUpgradeConfig = nullptr;
  ProgressionSystem* ladder = nullptr;
  ProfileData* profile = nullptr;
  RuntimeMatchData* runtimeMatchData = nullptr;

  void HomeClick();
  void StoreClick();
  // The collection reports its own opening.
  void InventoryClick() {}
  void PVPClick();
  void CampaignClick();
  void LeaderboardClick();
  void HomescreenPlay();
  void AddCoinsClick();
  void ProgressionMapClick();
  void PrivacyPolicyAcceptClick();
  void TrainingCampClick(bool accept);
  void CardUpgradePupup(const std::string& buttonName);
  void BoosterSelectionPupup(const std::string& buttonName);
};

// A marker with no behaviour.
class TESTING : public Component {};
