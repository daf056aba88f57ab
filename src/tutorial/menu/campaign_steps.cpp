/*
 * Leads the player from the menu into a campaign battle, tap by tap. A step begins in Lead(),
 * which prepares the panels and asks for a tap; the callback of that tap asks for the next one or
 * ends the step. The walks first return to the list of chapters and then enter Next(), from which
 * the longer ones pass through chapter, node and battle button. When a node is missing or the
 * battle is refused, the step gives up with a reason instead of waiting for a tap that cannot
 * come.
 */
#include "tutorial/menu/campaign_steps.h"

#include "campaign/menu/ui_campaign.h"
#include "campaign/menu/ui_campaign_battle_prep_menu.h"
#include "core/ui/tabs.h"
#include "core/ui/ui_panel.h"
#include "engine/engine.h"
#include "tutorial/tutorial_overlay.h"

REGISTER(CampaignWalkStep, MenuStep) { FIELDS(maskCanvas, campaignMask, btn, nodesPanel, chaptersPanel, canAutoStart); }
REGISTER(TutorialStep_2_1_GoToCampaign, CampaignWalkStep) { FIELDS(campaignButton); }
REGISTER(TutorialStep_1_CampaignScreen, MenuStep) {
  FIELDS(tabMenu, panel, tabButtons, tabButton, chaptersPanel, nodesPanel);
}
REGISTER(TutorialStep_2_2_GoToNextNode, CampaignWalkStep) {
  FIELDS(chapterButton, battleButton, uiCampaign, nodeIndex, showMessage);
}
REGISTER(TutorialStep_2_GoToNextBattle, TutorialStep_2_2_GoToNextNode) { FIELDS(campaignButton); }
REGISTER(TutorialStep_5GoToCampaign, MaskedStep) { FIELDS(campaignButton); }
REGISTER(GoToNodeStep, MenuStep) { FIELDS(uiCampaign, nodeIndex, backButton); }
REGISTER(PlayButtonStep, MenuStep) { FIELDS(playButton, backButton); }
REGISTER(Tutorial_Step_07_GoToCampaign, GoToNodeStep) {}
REGISTER(Tutorial_Step_08_PlayBtn, PlayButtonStep) {}
REGISTER(Tutorial_Step_16_GoToCampaign, GoToNodeStep) {}
REGISTER(Tutorial_Step_17_PlayBtn, PlayButtonStep) {}
REGISTER(Tutorial_Step_Attack8_GoToCampaign, GoToNodeStep) {}
REGISTER(Tutorial_Step_Attack9_PlayBtn, PlayButtonStep) {}

void CampaignWalkStep::Lead() {
  AfterCoinFly([this] {
    if (nodesPanel) nodesPanel->SetActive(false);
    if (chaptersPanel) chaptersPanel->SetActive(true);
    Next();
  });
}

void TutorialStep_2_1_GoToCampaign::Next() {
  Guide(campaignButton, [this] { FinishAtOnce(); });
}

void TutorialStep_1_CampaignScreen::Lead() {
  LockBackKey();
  // The chapters are set up before the tab opens, so that it opens on them. Unlike in
  // CampaignWalkStep, neither panel may be left out here.
  chaptersPanel->SetActive(true);
  nodesPanel->SetActive(false);
  OpenTab();
  AfterCoinFly([this] {
    Overlay().darkPanel->SetActive(true);
    ShowMessage([this] { ReactToClick(); });
  });
}

void TutorialStep_1_CampaignScreen::ReactToClick() {
  HideMessage();
  // The step is complete at once, but the dark panel stays for the length of the hand-over, and
  // the release waits with it.
  Complete();
  CallAfter(kHandOver, [this] {
    Overlay().darkPanel->SetActive(false);
    Release();
  });
}

void TutorialStep_2_2_GoToNextNode::ClickOnCampaign() {
  // Guide() has to stand first: with the operands swapped, a false showMessage would skip the
  // guiding as well. When the guiding fails, no message appears.
  if (Guide(chapterButton, [this] { ClickOnNode(); }) && showMessage) ShowMessage();
}

void TutorialStep_2_2_GoToNextNode::ClickOnNode() {
  // The index counts from 0, so the default of 1 means the second node. It is checked only now,
  // after the tap on the chapter.
  if (!HasIndex(uiCampaign->instantiatedNodes, nodeIndex)) return GiveUp("its node is missing");
  Guide(uiCampaign->instantiatedNodes[nodeIndex]->GetComponentInChildren<Button>(), [this] { ClickOnBattle(); });
}

void TutorialStep_2_2_GoToNextNode::ClickOnBattle() {
  Guide(battleButton, [this] { ReactToClick(); });
}

// The mask stays up while the menu fades out.
void TutorialStep_2_2_GoToNextNode::ReactToClick() {
  // Read after the tap on the battle button, when the menu can already show that energy is
  // lacking.
  if (uiCampaign->battlePrepMenu->notEnoughEnergy->IsActive()) return GiveUp("the battle was refused");
  HideMessage();
  HideMask();
  maskCanvas->SetActive(true);
  MoveOn();
}

// A run can resume here, with no earlier step to lock the key that would close the walk's panels.
void TutorialStep_2_GoToNextBattle::Lead() {
  LockBackKey();
  CampaignWalkStep::Lead();
}

void TutorialStep_2_GoToNextBattle::Next() {
  Guide(campaignButton, [this] { ClickOnCampaign(); });
}

void TutorialStep_2_GoToNextBattle::ReactToClick() {
  // Comes before the base reaction, so it also happens when that one gives up on a refused battle.
  SilenceBackKey();
  TutorialStep_2_2_GoToNextNode::ReactToClick();
}

void TutorialStep_5GoToCampaign::Lead() {
  if (FrameButton(campaignButton, [this] { Finish(); })) ShowMessage();
}

void GoToNodeStep::Lead() {
  uiCampaign->Show();
  uiCampaign->SelectChapter(0);
  // The nodes are looked up after the chapter is chosen. The back button is hidden only past this
  // check, so giving up leaves it in place.
  if (!HasIndex(uiCampaign->instantiatedNodes, nodeIndex)) return GiveUp("its node is missing");
  backButton->SetActive(false);
  PointAt(uiCampaign->instantiatedNodes[nodeIndex], [this] { SelectNode(); });
}

void GoToNodeStep::SelectNode() {
  // The tap went to the hand and not to the node, so the selection is made by code.
  uiCampaign->SelectNode(nodeIndex);
  Finish();
}

void PlayButtonStep::Lead() {
  backButton->SetActive(false);
  BlockTaps(false);
  AwaitClick({playButton}, [this] { Finish(); });
  PointAtMiddleOf(playButton->object);
}
