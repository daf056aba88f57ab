#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/tutorial_data.h"
#include "engine/scene/component.h"
#include "tutorial/tutorial_events.h"

// Leads a new player through one list of steps that is spread over several scenes. It lasts the
// whole run, waits until the current step's scene is there, starts it and records its completion.
class TutorialSystem : public Component {
 public:
  // In playing order.
  std::vector<int> stepIds;
  // The index at which a replay begins: the first step of the lesson against a rival.
  int replayStep = 0;

  // The record in use: the save's own, except in a replay.
  std::shared_ptr<TutorialData> data;
  int currentStepIndex = 0;
  bool isPlaying = false;

  // Starts at `forceStartingStep` or, when that is 0, where the record left off. A completed record
  // stops the sequencer.
  void Play(std::shared_ptr<TutorialData> record, int forceStartingStep);
  // Takes the record in use back, or on, to a step, after a battle that ended too soon.
  void Rewind(int step);
  // Opens the match scene and plays its lesson on a record that is never saved.
  void Replay();

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  // A step locks the match before the match has had its frame.
  int ExecutionOrder() const override { return -100; }

 private:
  void RegisterStep(const RegisterTutorialStep_Event& event);
  void UnregisterStep(const UnregisterTutorialStep_Event& event);
  void SkipToStepIndex(const SkipToTutorialStepIndex_Event& event);

  // Both are empty while the step's scene is not there.
  Ref<TutorialStep> StepWithId(int id) const;
  Ref<TutorialStep> StepAt(int index) const;
  int GetStepIndex(int id) const;
  bool CanGoToNextStep() const;
  bool HasMoreSteps() const;
  void GoToNextStep() { ++currentStepIndex; }
  void LeaveCompletedStep();

  std::map<int, Ref<TutorialStep>> steps;
};
