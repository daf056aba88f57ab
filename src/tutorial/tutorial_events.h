/*
 * Carries messages between the tutorial's steps, which announce their arrival, departure and
 * completion, and the sequencer, which lists them and announces the end.
 */
#pragma once

#include "core/events/event_manager.h"
#include "engine/base/ref.h"

class TutorialStep;

struct RegisterTutorialStep_Event : GameEvent {
  explicit RegisterTutorialStep_Event(Ref<TutorialStep> step) : Step(step) {}

  Ref<TutorialStep> Step;
};

struct UnregisterTutorialStep_Event : GameEvent {
  explicit UnregisterTutorialStep_Event(Ref<TutorialStep> step) : Step(step) {}

  Ref<TutorialStep> Step;
};

// Jumps ahead in the list of steps.
struct SkipToTutorialStepIndex_Event : GameEvent {
  explicit SkipToTutorialStepIndex_Event(int index) : Index(index) {}

  // A place in the sequencer's stepIds, not a step's ID. TutorialSystem ignores it unless it lies
  // ahead of the current step.
  int Index = 0;
};

struct TutorialStepCompleteEvent : GameEvent {
  explicit TutorialStepCompleteEvent(int id) : StepCompletedID(id) {}

  int StepCompletedID = 0;
};

// The last step is done.
struct TutorialCompleteEvent : GameEvent {};
