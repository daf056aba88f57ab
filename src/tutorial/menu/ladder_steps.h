#pragma once

#include "tutorial/menu/menu_step.h"

class AllReward;
class RuntimeMatchData;
class TrophyPregressionSystem;

// The lessons in the trophy ladder, which follow the first duel.

// Points at the way to the ladder, once the duel's trophies have flown in. A replay of the duel
// ends here instead.
class LadderEntryStep : public MenuStep {
 public:
  RuntimeMatchData* runtimeMatchData = nullptr;
  Ref<SceneObject> trainingCampCompletePanel;

  bool CanStart() override;
};

// The short lesson: the player opens the ladder ...
class TutorialStep_1ClickOnLadder : public LadderEntryStep {
 public:
  Ref<SceneObject> maskCanvas;
  Ref<SceneObject> mask;
  Ref<Button> btn;
  Ref<Button> progressionLadderBtn;

 private:
  void Lead() override;
  MaskParts Parts() const override { return {maskCanvas, mask, btn}; }
  void Next();
};

// ... and is told about it, until a reward is claimed or the ladder is closed.
class TutorialStep_2LadderDialog : public MenuStep {
 public:
  Ref<TrophyPregressionSystem> trophyPregression;
  Ref<AllReward> rewardPanel;
  Ref<SceneObject> backButton;

  TutorialStep_2LadderDialog()
      : MenuStep("As you defeat players and win matches you will go up in the ladder and claim high tier rewards") {}

 private:
  void Lead() override;
  void StopWatching();
  void ReactToClick();
  void ReactToClickOnClosed();
  Routine WaitForRewardPanel();
};

// The long lesson, tap by tap. It is left out when no reward is waiting.
class Tutorial_Step30_0_ClickOnLadder : public LadderEntryStep {
 public:
  Ref<TrophyPregressionSystem> trophyPregression;
  Ref<SceneObject> trainingCampButton;
  Ref<SceneObject> pointerPosition;
  Ref<Button> arenaButton;
  Ref<Button> maskButton;
  Ref<SceneObject> mask;
  Ref<SceneObject> maskPanel;
  std::vector<Ref<TutorialStep>> stepsToSkip;

 private:
  void Lead() override;
  MaskParts Parts() const override { return {mask, maskPanel, maskButton}; }
  void Next();
};

// Points at the first claim. The ladder's close button is away until something is claimed.
class Tutorial_Step30_1_GoToLadder : public MenuStep {
 public:
  Ref<TrophyPregressionSystem> trophyPregression;
  Ref<SceneObject> closeBtn;

  void Skip() override { PassSilently(); }

 private:
  void Lead() override;
  void OnRewardClaimed();
};

// Points at the Continue of the reward's summary.
class Tutorial_Step30_1_CloseRewardPanel : public MenuStep {
 public:
  Ref<SceneObject> mask;
  Ref<SceneObject> maskPanel;
  Ref<Button> btn;
  Ref<Button> continueButton;

  void Skip() override { PassSilently(); }

 private:
  void Lead() override { StartRoutine(WaitForButton()); }
  MaskParts Parts() const override { return {mask, maskPanel, btn}; }
  Routine WaitForButton();
};

// Points at the ladder's close button.
class Tutorial_Step30_2_CloseLadder : public MenuStep {
 public:
  Ref<TrophyPregressionSystem> trophyPregression;
  Ref<Button> progressionCloseButton;

  void Skip() override { PassSilently(); }

 private:
  void Lead() override;
  void ReactToClick();
};
