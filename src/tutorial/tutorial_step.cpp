/*
 * Lets steps report to the sequencer through events as they are enabled, disabled or completed, so
 * neither side needs to look for the other.
 */
#include "tutorial/tutorial_step.h"

#include "engine/engine.h"
#include "tutorial/tutorial_events.h"

REGISTER(TutorialStep) { FIELDS(ID); }
REGISTER(ChageIDs) {}

void TutorialStep::SetIsCompleted(bool completed) {
  isCompleted = completed;
  if (completed) EventManager::Raise(TutorialStepCompleteEvent(ID));
}

void TutorialStep::OnEnable() { EventManager::Raise(RegisterTutorialStep_Event(this)); }
void TutorialStep::OnDisable() { EventManager::Raise(UnregisterTutorialStep_Event(this)); }

// Writes the fields directly, so no TutorialStepCompleteEvent goes out for a step that was cut
// short.
void TutorialStep::ForceComplete() {
  isPlaying = false;
  isCompleted = true;
}

void ChageIDs::OnStart() {
  steps = object->GetComponentsInChildren<TutorialStep>();
  for (int i = 0; i < Count(steps); ++i) steps[i]->ID = i + 1;
}
