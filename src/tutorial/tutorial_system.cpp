/*
 * Moves a cursor, currentStepIndex, along stepIds, while `steps` maps the IDs of the enabled steps
 * to the steps themselves. Events from the steps fill and empty that map as scenes come and go.
 * Once Play has supplied a record, OnUpdate starts the current step, waits for its completion and
 * moves on. Progress goes into the record as an index, from which a later Play resumes.
 */
#include "tutorial/tutorial_system.h"

#include "board/match_flow_events.h"
#include "engine/engine.h"
#include "tutorial/tutorial_step.h"

REGISTER(TutorialSystem) { FIELDS(stepIds, replayStep); }

void TutorialSystem::OnEnable() {
  EventManager::AddListener(this, &TutorialSystem::RegisterStep);
  EventManager::AddListener(this, &TutorialSystem::UnregisterStep);
  EventManager::AddListener(this, &TutorialSystem::SkipToStepIndex);
}

void TutorialSystem::OnDisable() {
  EventManager::RemoveListener(this, &TutorialSystem::RegisterStep);
  EventManager::RemoveListener(this, &TutorialSystem::UnregisterStep);
  EventManager::RemoveListener(this, &TutorialSystem::SkipToStepIndex);
}

void TutorialSystem::Play(std::shared_ptr<TutorialData> record, int forceStartingStep) {
  data = std::move(record);
  // Completing the last step stores an index one past the end: with 12 steps the record holds 12,
  // which is brought back to 11 here.
  currentStepIndex = Clamp(forceStartingStep != 0 ? forceStartingStep : data->lastStep, 0, Count(stepIds) - 1);
  // The index serves as an ID here, which relies on a step's ID being its place in stepIds.
  for (int id = 0; id < currentStepIndex; ++id) {
    if (const Ref<TutorialStep> step = StepWithId(id)) step->Skip();
  }
  isPlaying = !data->completed;
}

void TutorialSystem::Rewind(int step) {
  data->lastStep = step;
  // The 0 makes Play read the lastStep just written, so rewinding to step 0 works as well.
  Play(data, 0);
}

void TutorialSystem::Replay() {
  EventManager::Raise(QuickGame_Event());
  Play(std::make_shared<TutorialData>(), replayStep);
}

void TutorialSystem::RegisterStep(const RegisterTutorialStep_Event& event) {
  const Ref<TutorialStep> step = event.Step;
  if (StepWithId(step->ID)) return Log::Error("[Tutorial] Duplicate tutorial ID detected {}", step->ID);
  Log::Info("[TutorialSystem] Step {} added.", step->ID);
  const int index = GetStepIndex(step->ID);
  // A step that stepIds does not list is not kept.
  if (index < 0) return;
  steps[step->ID] = step;
  // A scene may load after the cursor has passed some of its steps: with the cursor at 5, a step
  // at index 3 is told to skip as it registers.
  if (index < currentStepIndex) step->Skip();
}

// A refused duplicate leaves the entry of the step that holds its ID.
void TutorialSystem::UnregisterStep(const UnregisterTutorialStep_Event& event) {
  if (StepWithId(event.Step->ID) == event.Step) steps.erase(event.Step->ID);
}

void TutorialSystem::SkipToStepIndex(const SkipToTutorialStepIndex_Event& event) {
  if (!data || event.Index >= Count(stepIds) || event.Index <= currentStepIndex) return;
  if (const Ref<TutorialStep> step = StepAt(currentStepIndex)) step->ForceComplete();
  data->lastStep = currentStepIndex = event.Index;
}

Ref<TutorialStep> TutorialSystem::StepWithId(int id) const {
  const auto found = steps.find(id);
  return found == steps.end() ? nullptr : found->second;
}

Ref<TutorialStep> TutorialSystem::StepAt(int index) const { return StepWithId(stepIds.at(index)); }
int TutorialSystem::GetStepIndex(int id) const { return IndexOf(stepIds, id); }
// HasMoreSteps comes first to keep the index within stepIds, where at() would throw.
bool TutorialSystem::CanGoToNextStep() const { return HasMoreSteps() && StepAt(currentStepIndex + 1); }
bool TutorialSystem::HasMoreSteps() const { return currentStepIndex < Count(stepIds) - 1; }

void TutorialSystem::OnUpdate() {
  if (!isPlaying || steps.empty() || data->completed) return;
  // The last step of a scene goes with that scene.
  if (!StepAt(currentStepIndex) && CanGoToNextStep()) GoToNextStep();
  // Looked up after the possible advance above, so a newly current step can start in this same
  // frame.
  const Ref<TutorialStep> step = StepAt(currentStepIndex);
  if (!step) return;
  if (!step->isPlaying) {
    if (step->CanStart()) step->StartStep();
  } else if (step->isCompleted) {
    LeaveCompletedStep();
  }
}

void TutorialSystem::LeaveCompletedStep() {
  // Saved even if the next step's scene is not there yet: after step 4 the record says 5, while
  // the cursor waits at 4. Until then this runs again every frame and stores the same value.
  data->lastStep = currentStepIndex + 1;
  if (CanGoToNextStep()) return GoToNextStep();
  if (HasMoreSteps()) return;
  // Set before the event, so its listeners find the record completed and the sequencer stopped.
  data->completed = true;
  isPlaying = false;
  EventManager::Raise(TutorialCompleteEvent());
  Log::Error("Tutorial done");
}
