#pragma once

#include "tutorial/menu/menu_step.h"

class AllReward;
class Campaign_Node;
class TrophyPregressionSystem;

// Steps that teach nothing: they lead from one lesson to the next.

// Starts a duel.
class TutorialStep0_ClickPlay : public GuidedStep {
 public:
  bool CanStart() override { return object->IsActive(); }

 private:
  void Begin() override;
};

// Turns to the home tab and points at Play: once its node is won, or once the ladder is closed.
class TutorialStep_RedirectToPVP : public MaskedStep, public TabOpening {
 public:
  Ref<Button> playBtn;
  Campaign_Node* node = nullptr;
  Ref<TrophyPregressionSystem> pregressionSystem;
  Ref<AllReward> rewardsPanel;
  bool waitForProgressionLadder = false;

  bool CanStart() override;

 private:
  void Lead() override;
};

// Turns to a tab once its node is won. It completes on a tap of `btn` or when a scene is left; with
// neither to wait for, at once.
class TutorialStep_RedirectToScreen : public GuidedStep, public TabOpening {
 public:
  Ref<Button> btn;
  bool useSceneEvent = false;
  Campaign_Node* node = nullptr;

  bool CanStart() override;
  void OnQuit() override { awaitsScene = false; }
  // Its own scene takes it along before anyone is told of the unloading.
  void OnDestroy() override;

 private:
  void Begin() override;
  Routine WaitABit();
  void ReactToClick();

  bool awaitsScene = false;
};

// Shows nothing, and lasts a frame or until the match ends.
class TutorialStep_Dummy : public GuidedStep {
 public:
  bool waitForMatchEnd = false;
  // It starts once `node` is won, without being released.
  bool autoStart = false;
  // It starts whatever else holds.
  bool dontCheckNode = false;
  Campaign_Node* node = nullptr;

  bool CanStart() override;

 private:
  void Begin() override { StartRoutine(MoveToNextStep()); }
  Routine MoveToNextStep();
};
