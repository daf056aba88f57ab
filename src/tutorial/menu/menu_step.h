#pragma once

#include <string_view>
#include <vector>

#include "tutorial/guided_step.h"

class Button;
class UI_TabButton;
class UI_TabButtons;
class UIPanel;
class UITabMenu;

// A lesson in the menu. From its start until the next step has taken over, the menu takes no taps
// but the one that is asked for, which an unseen proxy passes on to the real button. A step whose
// button is not there gives up rather than hold the player.
class MenuStep : public GuidedStep {
 public:
  // An unseen layer over the menu and under the mask.
  Ref<SceneObject> blocker;

  void OnLateUpdate() override { FollowTarget(); }

 protected:
  // The dark layer, the opening in it, and the button over that.
  struct MaskParts {
    Ref<SceneObject> layer;
    Ref<SceneObject> frame;
    Ref<Button> proxy;
  };

  using GuidedStep::GuidedStep;

  // The step has started, and the menu is blocked.
  virtual void Lead() = 0;
  virtual MaskParts Parts() const { return {}; }
  // It makes sense even after the step before it has given up.
  virtual bool StandsAlone() const { return false; }

  // Frames the button, or `shown`, and points at it. A tap clicks it and then runs `reaction`, once.
  // False when the step has given up instead.
  bool Guide(Ref<Button> button, Action reaction, Ref<SceneObject> shown = nullptr);
  // The same without the hand.
  bool FrameButton(Ref<Button> button, Action reaction, Ref<SceneObject> shown = nullptr);
  // Only the hand, which lets taps through.
  void PointAtMiddleOf(Ref<SceneObject> shown);
  // The next click of any of the buttons, however it comes about.
  void AwaitClick(std::vector<Ref<Button>> buttons, Action reaction);
  // The message over the overlay's dark panel; a tap takes the message away.
  void ShowNotice(Action onTap);
  // Runs `next` once a match's gains have flown in.
  void AfterCoinFly(Action next);
  void BlockTaps(bool block) { blocker->SetActive(block); }
  void HideMask();

  void LockBackKey();
  // The key stays blocked, and says nothing any more.
  static void SilenceBackKey();
  static void UnlockBackKey();
  void ShowToast();

  // Takes down message, hand and mask, and moves on after the usual pause.
  void Finish();
  void FinishAtOnce();
  // Completes and releases the next step now.
  void MoveOn();
  // Releases the next step, and lets taps through once it has had time to start.
  void Release();
  // Lets taps through once whatever the sequencer starts next has had time to start.
  void LetTapsThrough() { StartRoutine(UnblockSoon()); }
  void GiveUp(std::string_view reason);
  // For the Skip of steps that announce it, and of those that don't.
  void PassAloud();
  void PassSilently() { isPlaying = isCompleted = true; }
  static void SkipAll(const std::vector<Ref<TutorialStep>>& steps);

  static constexpr int kOverlayOrder = 30;
  static constexpr int kRaisedOverlayOrder = 31;
  static void SetOverlayOrder(int order);

 private:
  void Begin() final { StartRoutine(TakeOverMenu()); }
  Routine TakeOverMenu();
  void FollowTarget();
  Routine UnblockSoon();

  // What the mask frames and the hand points at. Panels pop in and lists scroll, so it is followed.
  Ref<SceneObject> target;
  bool pointing = false;
};

// A step with a mask of its own.
class MaskedStep : public MenuStep {
 public:
  Ref<SceneObject> maskCanvas;
  Ref<SceneObject> mask;
  Ref<Button> btn;

 protected:
  using MenuStep::MenuStep;

  MaskParts Parts() const override { return {maskCanvas, mask, btn}; }
  // The whole of most steps: one tap on one button.
  bool AskForTap(Ref<Button> button, Ref<SceneObject> shown = nullptr);
};

// The tab of the menu that a step turns to.
struct TabOpening {
  Ref<UITabMenu> tabMenu;
  Ref<UIPanel> panel;
  Ref<UI_TabButtons> tabButtons;
  Ref<UI_TabButton> tabButton;

  void OpenTab() const;
};
