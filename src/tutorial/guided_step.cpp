/*
 * Runs the part that guided steps have in common: StartStep marks the step as playing and calls
 * its Begin, which can show a box or the hand on the one shared overlay. HandOver waits, runs a
 * last action and releases the next step; completing the current step is a separate call.
 */
#include "tutorial/guided_step.h"

#include "engine/engine.h"
#include "tutorial/tutorial_overlay.h"

REGISTER(GuidedStep, TutorialStep) {
  FIELDS(messagePosY, nextStep, showStep);
  METHODS(ShowStep);
}

namespace {
constexpr float kDragSeconds = 1.5f;
constexpr int kDragRepeats = 1000;
}  // namespace

void GuidedStep::StartStep() {
  isPlaying = true;
  Begin();
}

void GuidedStep::OnDestroy() {
  // The overlay is shared, so a step that has not begun or is already completed must not clear
  // what another one shows.
  if (!isPlaying || isCompleted || !TutorialCommonCanvas::Instance) return;
  HidePointer();
  Overlay().DisableAll();
  Overlay().customButton->object->SetActive(false);
  if (Time::Scale() == 0) Time::SetScale(1);
}

TutorialCommonCanvas& GuidedStep::Overlay() { return *TutorialCommonCanvas::Instance; }

void GuidedStep::ShowMessage(Action onTap) { ShowBox(Overlay().messageCanvas, onTap, onTap != nullptr, false); }
void GuidedStep::ShowPopup(Action onTap, bool tapAnywhere) {
  ShowBox(Overlay().popupCanvas, onTap, tapAnywhere, false);
}
void GuidedStep::ShowPicture(int index, Action onTap) { ShowBox(Overlay().GIFCanvas(index), onTap, true, true); }

void GuidedStep::ShowBox(Ref<FTUE_message> box, Action onTap, bool tapAnywhere, bool picture) {
  // Remembered so that HideMessage closes the same box, whichever kind it was.
  ftue_Message = box;
  box->SetPopUp(Message, messagePosY, true, std::move(onTap), tapAnywhere, picture);
  box->object->SetActive(true);
}

void GuidedStep::HideMessage() {
  if (ftue_Message) ftue_Message->object->SetActive(false);
}

void GuidedStep::PointAt(Ref<SceneObject> target, Action onTap) {
  const Ref<FTUE_Pointer> pointer = Overlay().pointerCanvas;
  // A drag left running would pull the hand off its new target.
  Tweens::KillAllOn(pointer->HandRectTransform());
  pointer->SetPointerPosition(target, std::move(onTap), !target->Place().onScreen);
  pointer->object->SetActive(true);
}

void GuidedStep::ShowDrag(Ref<SceneObject> from, Ref<SceneObject> to, Action onTap) {
  // Has to come before the tween starts, since PointAt kills the tweens on the hand.
  PointAt(from, std::move(onTap));
  Tweens::Move(Overlay().pointerCanvas->HandRectTransform(), Camera::ScreenPosition(*to), kDragSeconds)
      .SetLoops(kDragRepeats);
}

void GuidedStep::HidePointer() {
  Tweens::KillAllOn(Overlay().pointerCanvas->HandRectTransform());
  Overlay().pointerCanvas->object->SetActive(false);
}

void GuidedStep::Frame(Ref<SceneObject> mask, Ref<SceneObject> target) {
  mask->SetPosition(target->Position());
  mask->SetActive(true);
}

void GuidedStep::ReleaseNext() {
  if (nextStep) nextStep->ShowStep(true);
}

void GuidedStep::HandOver(Action then, float seconds) { StartRoutine(MoveToNextStep(std::move(then), seconds)); }

Routine GuidedStep::MoveToNextStep(Action then, float seconds) {
  // Waits in game time, so a stopped clock holds back both the action and the next step.
  co_await Seconds(seconds);
  if (then) then();
  ReleaseNext();
}
