#pragma once

#include <string>

#include "board/boosters/booster_base.h"
#include "core/events/event_manager.h"
#include "gridmatch/forward.h"

class BoosterContainer;
class ConsumerTimer;
class GameDifficultyManger;
class SpriteRenderer;

// The bonus that one customer sometimes comes with. It is offered with a new order, shown as an
// icon, and runs when that order is completed.
class ConsumerBoosterManager : public Component {
 public:
  RuntimeMatchData* runtimeMatchData = nullptr;
  GameDifficultyManger* gameDifficultyManger = nullptr;
  // Only items that need no charge take effect.
  BoosterContainer* miniBoosters = nullptr;
  Ref<Consumer> consumer;
  Ref<ConsumerTimer> consumerTimer;
  Ref<SceneObject> boosterGraphicsParent;
  // Enabled while a mini-booster is on offer.
  Ref<SpriteRenderer> boosterGraphics;

  // Each begins with the customer's id.
  Callback<int> OnBoosterActivated;
  Callback<int> OnBoosterDeactivated;
  Callback<int, const std::string&> OnBoosterChosen;
  Callback<int, int, const BoosterBase::Arguments&> OnBoosterStepDone;
  Callback<int> OnMiniBoosterAvailable;
  Callback<int> OnMiniBoosterUnavailable;

  Ref<BoosterBase> BoosterMechanic() const { return miniBoosterMechanic; }
  void HideBoosterIcon();
  void ShowBoosterIcon();
  void ShowMiniBooster();
  virtual void ChooseMiniBooster();
  // The mechanic is given the share of the order's time that was used.
  void UseMiniBooster(Ref<GameplayGrid> grid, PlayerObjectReferences* seat);

  // These three mirror a mini-booster that was chosen and run elsewhere.
  void SetBooster(const std::string& itemName, Ref<GameplayGrid> grid, PlayerObjectReferences* seat);
  void ActivateBooster();
  void DeactivateBooster();

  void OnCreate() override { HideBoosterIcon(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsOwnSeatsTurn() const;
  bool UseWindow() const;
  void Offer(BoosterItemData* item);
  void CreateMechanic(Ref<GameplayGrid> grid, PlayerObjectReferences* seat);
  void SetRunning(bool running) const;
  void OnBoosterStep(int step, const BoosterBase::Arguments& data);

  BoosterItemData* miniBoosterData = nullptr;
  Ref<BoosterBase> miniBoosterMechanic;
};

struct CustomerWithMiniBoosterAppear_Event : GameEvent {
  CustomerWithMiniBoosterAppear_Event(std::string name, Ref<SpriteRenderer> graphics, Ref<::Consumer> consumer)
      : MiniboosterName(std::move(name)), Graphics(graphics), Consumer(consumer) {}

  std::string MiniboosterName;
  Ref<SpriteRenderer> Graphics;
  Ref<::Consumer> Consumer;
};
