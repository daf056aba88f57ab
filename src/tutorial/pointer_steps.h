#pragma once

#include "engine/scene/scene_object.h"
#include "tutorial/tutorial_step.h"

class Button;

// Two plain steps that bring a hand of their own and complete without announcing it.
namespace Zv::Example {
// Points at the first booster and waits for it to be pressed twice.
class TutorialStep_PointerOnBooster : public TutorialStep {
 public:
  Ref<SceneObject> handPointer;
  Ref<SceneObject> bronzeBoostersParent;

  bool CanStart() override { return bronzeBoostersParent->IsActive(); }
  void StartStep() override;

 private:
  Routine ShowHand();
  void PlaceHandUnder(Ref<Button> button);
  void SelectedBooster();
  void PressedPlay();

  Ref<Button> boosterButton;
  Ref<Button> playButton;
};

// Points at one button and waits for its click.
class TutorialStep_PointerOnPlay : public TutorialStep {
 public:
  Ref<SceneObject> handPointer;
  Ref<Button> clickedButton;

  bool CanStart() override { return object->IsActive(); }
  void StartStep() override;

 private:
  void ReactToClick();
};
}  // namespace Zv::Example

namespace Zv::TowerDefence {
class TutorialStep_PointerOnBooster : public Example::TutorialStep_PointerOnBooster {};
class TutorialStep_PointerOnPlay : public Example::TutorialStep_PointerOnPlay {};
}  // namespace Zv::TowerDefence
