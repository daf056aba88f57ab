#pragma once

#include "gridmatch/seats/player.h"

// A rival cook who does not plan from the orders. Every so often it takes the first item of its list
// that it can place, and offers its plates to all of its customers. When it can place nothing, it
// still offers its plates, and rather than stand idle it clears away a dish that nobody ordered or
// asks for new cells.
class SimpleAI : public Player {
 public:
  // Real seconds.
  float timeBetweenActions = 2;
  std::vector<IngredientData*> required;
  // Pressed as a person would press its button, when nothing else helps. None when empty.
  std::string perkWhenStuck;

  void TakeElementFromPreparator(const IngredientData* ingredient);
  void TakeElementFromGrid(const IngredientData* ingredient);

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 protected:
  void OnActivation() override;

 private:
  bool IsResting() const;
  void FinishAction();
  bool ServeAll();
  void Unstick();
  void NoteAction();
  Ref<Assembly> UnwantedPlate() const;
  bool IsCooking() const;
  void OnTimerPause(const TogglePause_Event& event) { canInteract = event.ShouldResume; }
  void OnToggleInteraction(const ToggleUserInteraction_Event& event) { canInteract = event.ShouldEnableInteraction; }

  float lastActionTime = 0;
};
