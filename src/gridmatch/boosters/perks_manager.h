#pragma once

#include <string>

#include "board/boosters/booster_base.h"
#include "board/boosters/booster_events.h"
#include "gridmatch/forward.h"

class BoosterInventory;

// Asks for the perk of this name.
struct PerkButton_Event : GameEvent {
  PerkButton_Event(std::string perkName, bool isPlayerPerk)
      : isPlayerPerk(isPlayerPerk), perkName(std::move(perkName)) {}

  bool isPlayerPerk = false;
  std::string perkName;
};

struct PerkUsed_Event : GameEvent {
  PerkUsed_Event(bool isPlayerPerk, std::string perkName) : isPlayerPerk(isPlayerPerk), perkName(std::move(perkName)) {}

  bool isPlayerPerk = false;
  std::string perkName;
};

// Runs perks, one at a time. A perk is a booster that is made when it is asked for and needs no charge.
class PerksManager : public Component {
 public:
  Ref<GameplayGrid> grid;
  BoosterInventory* boosterInventory = nullptr;
  RuntimeMatchData* runtimeMatchData = nullptr;
  PlayerObjectReferences* playerSceneObjects = nullptr;
  PlayerObjectReferences* opponentSceneObjects = nullptr;

  // Each begins with the perk's name and ends with whether it is the local seat's.
  Callback<const std::string&, bool> OnPerkActivated;
  Callback<const std::string&, int, const BoosterBase::Arguments&, bool> OnPerkStep;
  Callback<const std::string&, bool> OnPerkDone;
  Callback<const std::string&, bool> OnPerkDeactivated;

  virtual void DoPerk(const std::string& perkName, bool isPlayerPerk);
  // Mirrors a perk that was started elsewhere: it is marked as running, and nobody is told.
  virtual void ActivatePerk(const std::string& perkName, bool isPlayerPerk);
  void DoPerkStep(int step, const BoosterBase::Arguments& data);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void PerkActivated(const std::string& perkName, bool isPlayerPerk);
  virtual void PerkDeactivated(const std::string& perkName, bool isPlayerPerk);

 private:
  bool CreatePerk(const std::string& perkName, bool isPlayerPerk);
  void PerkStepDone(int step, const BoosterBase::Arguments& data, const std::string& perkName, bool isPlayerPerk);
  void PerkDone(const std::string& perkName, bool isPlayerPerk);
  void OnPerkButtonPressed(const PerkButton_Event& event);
  void OnClosePanelPressed(const DeactivateBooster_Event&);

  Ref<BoosterBase> currentPerk;
};
