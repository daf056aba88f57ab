#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "tutorial/tutorial_step.h"

class FTUE_message;
class FTUE_Pointer;
class TutorialCommonCanvas;

// What the game's steps share: the guide's message, the hand, and the chain in which each step of a
// scene releases the next. Unless it says otherwise, a step starts once it has been released.
class GuidedStep : public TutorialStep {
 public:
  // The pause between the player's answer and the next step.
  static constexpr float kHandOver = 0.5f;

  // The height of the message above the middle of the screen.
  float messagePosY = 0;
  Ref<GuidedStep> nextStep;
  bool showStep = false;
  std::string Message;

  void ShowStep(bool show) { showStep = show; }
  bool CanStart() override { return showStep; }
  void StartStep() final;
  // A lesson whose scene is left half way takes its message and hand with it.
  void OnDestroy() override;

 protected:
  explicit GuidedStep(std::string message = "") : Message(std::move(message)) {}

  // The step has just started playing.
  virtual void Begin() = 0;

  static TutorialCommonCanvas& Overlay();
  // These show `Message`. With `onTap` a tap anywhere answers it; without, taps pass through.
  void ShowMessage(Action onTap = nullptr);
  void ShowPopup(Action onTap, bool tapAnywhere);
  void ShowPicture(int index, Action onTap);
  // Whichever of those this step showed.
  void HideMessage();
  // The target may be in the world or on a canvas. Without `onTap`, taps pass through the hand.
  void PointAt(Ref<SceneObject> target, Action onTap = nullptr);
  // The hand goes from one to the other, again and again, until it points elsewhere or is hidden.
  void ShowDrag(Ref<SceneObject> from, Ref<SceneObject> to, Action onTap = nullptr);
  void HidePointer();
  // Shows a mask over its target; both are in the world, or both on a canvas.
  static void Frame(Ref<SceneObject> mask, Ref<SceneObject> target);

  void Complete() { SetIsCompleted(true); }
  void ReleaseNext();
  // Runs `then` and releases the next step, after some game time.
  void HandOver(Action then = nullptr, float seconds = kHandOver);

  Ref<FTUE_message> ftue_Message;

 private:
  void ShowBox(Ref<FTUE_message> box, Action onTap, bool tapAnywhere, bool picture);
  Routine MoveToNextStep(Action then, float seconds);
};
