#pragma once

#include "tutorial/menu/menu_step.h"

class UICampaign;

// The steps that lead from the menu into a battle of the campaign.

// A walk through the campaign tab, which begins at its list of chapters.
class CampaignWalkStep : public MenuStep {
 public:
  Ref<SceneObject> maskCanvas;
  Ref<SceneObject> campaignMask;
  Ref<Button> btn;
  // Either may be left out.
  Ref<SceneObject> nodesPanel;
  Ref<SceneObject> chaptersPanel;
  // It starts without being released.
  bool canAutoStart = false;

  bool CanStart() override { return canAutoStart ? Enabled() : showStep; }

 protected:
  using MenuStep::MenuStep;

  void Lead() override;
  // The first tap of the walk.
  virtual void Next() = 0;

 private:
  MaskParts Parts() const override { return {maskCanvas, campaignMask, btn}; }
  bool StandsAlone() const override { return true; }
};

// Points at the campaign button.
class TutorialStep_2_1_GoToCampaign : public CampaignWalkStep {
 public:
  Ref<Button> campaignButton;

 private:
  void Next() override;
};

// Turns to the campaign tab and tells its story.
class TutorialStep_1_CampaignScreen : public MenuStep, public TabOpening {
 public:
  Ref<SceneObject> chaptersPanel;
  Ref<SceneObject> nodesPanel;

  TutorialStep_1_CampaignScreen()
      : MenuStep(
            "Zombies have completely taken over the world. Dragon Master, we need your help to free the regions.") {}
  bool CanStart() override { return Enabled(); }

 private:
  void Lead() override;
  bool StandsAlone() const override { return true; }
  void ReactToClick();
};

// Three taps: the chapter, a node, the battle button.
class TutorialStep_2_2_GoToNextNode : public CampaignWalkStep {
 public:
  Ref<Button> chapterButton;
  Ref<Button> battleButton;
  Ref<UICampaign> uiCampaign;
  int nodeIndex = 1;
  bool showMessage = true;

  TutorialStep_2_2_GoToNextNode() : CampaignWalkStep("Let's head over to the next battle!") {}

 protected:
  void Next() override { ClickOnCampaign(); }
  void ClickOnCampaign();
  virtual void ReactToClick();

 private:
  void ClickOnNode();
  void ClickOnBattle();
};

// The same, after a tap on the campaign button.
class TutorialStep_2_GoToNextBattle : public TutorialStep_2_2_GoToNextNode {
 public:
  Ref<Button> campaignButton;

 private:
  void Lead() override;
  void Next() override;
  void ReactToClick() override;
};

// Frames the campaign button, with a word of advice.
class TutorialStep_5GoToCampaign : public MaskedStep {
 public:
  Ref<Button> campaignButton;

  TutorialStep_5GoToCampaign() : MaskedStep("Having a powerful team is the key to victory!") {}
  bool CanStart() override { return Enabled(); }

 private:
  void Lead() override;
};

// Opens the first chapter's map and points at a node. The hand itself takes the tap.
class GoToNodeStep : public MenuStep {
 public:
  Ref<UICampaign> uiCampaign;
  int nodeIndex = 0;
  Ref<SceneObject> backButton;

  bool CanStart() override { return Enabled(); }

 private:
  void Lead() override;
  void SelectNode();
};

// Points at the button that starts the battle, and lets the tap through to it.
class PlayButtonStep : public MenuStep {
 public:
  Ref<Button> playButton;
  Ref<SceneObject> backButton;

 private:
  void Lead() override;
};

// Each pair has its own place in the list of steps.
class Tutorial_Step_07_GoToCampaign : public GoToNodeStep {};
class Tutorial_Step_08_PlayBtn : public PlayButtonStep {};
class Tutorial_Step_16_GoToCampaign : public GoToNodeStep {};
class Tutorial_Step_17_PlayBtn : public PlayButtonStep {};
class Tutorial_Step_Attack8_GoToCampaign : public GoToNodeStep {};
class Tutorial_Step_Attack9_PlayBtn : public PlayButtonStep {};
