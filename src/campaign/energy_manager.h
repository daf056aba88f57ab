#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

class Label;
class PlayerLevelConfig;
class ProfileData;

// Refills the energy that campaign battles cost: a little at a time while the menu is open, and at
// its start for all the time that it was not.
class EnergyManager : public Component {
 public:
  ProfileData* profile = nullptr;
  PlayerLevelConfig* playerLevelConfig = nullptr;
  Ref<Label> timerText;
  Ref<Label> energyText;
  int maxEnergy = 0;
  int energyReward = 1;
  // Seconds from one grant to the next.
  float energyRewardTime = 1;

  void SaveData();

  void OnEnable() override;
  void OnStart() override;
  void OnFixedUpdate() override;
  void OnDisable() override;
  void OnQuit() override { SaveData(); }

 private:
  double Energy() const;
  float SecondsSinceReward() const;
  void Grant(int amount);
  void SetFull(bool full);
  void Regenerate();
  void OnCurrencyChanged(int key, double);

  DateTime currentTime;
  // When the running period began.
  DateTime lastRewardTime;
  bool isFull = false;
  // Whole seconds to the next grant.
  int timeLeft = 0;
  bool started = false;
};
