#pragma once

#include <any>
#include <vector>

#include "engine/scene/scene_object.h"

class BoosterItemData;
class GameplayGrid;
class PlayerObjectReferences;

// A side's special power during a match. It charges up, is fired, runs for a while and then
// charges again; subclasses say what it does.
class BoosterBase : public Component {
 public:
  using Arguments = std::vector<std::any>;

  BoosterItemData* boosterData = nullptr;
  Ref<GameplayGrid> grid;
  // The seat's stations in an order match; none in a battle.
  PlayerObjectReferences* playerSceneObjects = nullptr;
  // It can be fired without a charge.
  bool isNonConsumable = false;

  Callback<> OnCurrentChargeChanged;
  Callback<> OnBoosterActivated;
  Callback<int, const Arguments&> OnBoosterStepDone;
  Callback<> OnBoosterDone;
  Callback<> OnBoosterConsume;
  Callback<> OnBoosterDeactivated;

  void Init(Ref<GameplayGrid> matchGrid, PlayerObjectReferences* sceneObjects, BoosterItemData* data,
            bool nonConsumable);

  bool IsCharged() const;
  float CurrentCharge() const { return currentCharge; }
  void SetCurrentCharge(float charge);
  bool IsActive() const { return isActive; }
  void SetIsActive(bool active);

  // Adds one serve, unless it is full or running.
  void Charge();
  void ActivateBooster(const Arguments& param = {});
  void Consume();

  virtual void Done();
  virtual void ActivatedBooster(const Arguments& /*param*/) {}
  virtual void DoStep(int /*step*/, const Arguments& /*content*/) {}
  virtual void DeactivateBooster();

 private:
  float currentCharge = 0;
  bool isActive = false;
};
