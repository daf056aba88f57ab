#pragma once

#include <vector>

#include "engine/scene/component.h"

// One lesson of the tutorial. It lives in the scene that it teaches and is known to the sequencer
// while it is enabled. The sequencer starts it once it is current and CanStart agrees.
class TutorialStep : public Component {
 public:
  // Set by StartStep. It stays set when the step is completed.
  bool isPlaying = false;
  bool isCompleted = false;
  // Also its place in the sequencer's list.
  int ID = 0;

  // Every write of true is announced, which writing the field is not.
  void SetIsCompleted(bool completed);

  void OnEnable() override;
  void OnDisable() override;
  // The sequencer is already past this step.
  virtual void Skip() {}
  virtual bool CanStart() { return false; }
  virtual void StartStep() {}
  virtual void ForceComplete();
};

// Numbers the steps on and under its object from 1, in hierarchy order.
class ChageIDs : public Component {
 public:
  std::vector<Ref<TutorialStep>> steps;

  void OnStart() override;
};
