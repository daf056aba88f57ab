/*
 * Joins the lessons together: these steps start a duel, turn to a tab, point at Play or just wait.
 * CanStart holds a step back until its node is won, the ladder is closed or it is released,
 * depending on its flags.
 */
#include "tutorial/menu/link_steps.h"

#include "battle/match/base_match_manager.h"
#include "board/match_flow_events.h"
#include "campaign/ladder/trophy_pregression_system.h"
#include "campaign/model/campaign_node.h"
#include "campaign/rewards/all_reward.h"
#include "core/ui/panel_system.h"
#include "core/ui/tabs.h"
#include "core/ui/ui_panel.h"
#include "engine/engine.h"

REGISTER(TutorialStep0_ClickPlay, GuidedStep) {}
REGISTER(TutorialStep_RedirectToPVP, MaskedStep) {
  FIELDS(tabMenu, panel, tabButtons, tabButton, playBtn, node, pregressionSystem, rewardsPanel,
         waitForProgressionLadder);
}
REGISTER(TutorialStep_RedirectToScreen, GuidedStep) {
  FIELDS(tabMenu, panel, tabButtons, tabButton, btn, useSceneEvent, node);
}
REGISTER(TutorialStep_Dummy, GuidedStep) { FIELDS(waitForMatchEnd, autoStart, dontCheckNode, node); }

void TutorialStep0_ClickPlay::Begin() {
  Complete();
  EventManager::Raise(QuickGame_Event());
}

bool TutorialStep_RedirectToPVP::CanStart() {
  if (!Enabled()) return false;
  // Only one side is read, so node may stay unset when the step waits for the ladder, and the two
  // panels when it does not.
  return waitForProgressionLadder ? !pregressionSystem->isOpen && !rewardsPanel->isOpen : node->SaveData->completed;
}

void TutorialStep_RedirectToPVP::Lead() {
  PanelSystem::Instance->OnBackClicked.Add(this, [this] { ShowToast(); });
  OpenTab();
  Guide(playBtn, [this] {
    // This also clears the toast handler added above.
    UnlockBackKey();
    Finish();
  });
}

bool TutorialStep_RedirectToScreen::CanStart() { return Enabled() && node->SaveData->completed; }

void TutorialStep_RedirectToScreen::Begin() {
  StartRoutine(WaitABit());
  awaitsScene = useSceneEvent;
  if (awaitsScene) Scenes::onUnloaded.Add(this, &TutorialStep_RedirectToScreen::ReactToClick);
  if (btn) btn->onClick.Add(this, &TutorialStep_RedirectToScreen::ReactToClick);
}

Routine TutorialStep_RedirectToScreen::WaitABit() {
  co_await Seconds(kHandOver);
  OpenTab();
  // With no scene or button to wait for, nothing else would complete the step.
  if (!useSceneEvent && !btn) ReactToClick();
}

void TutorialStep_RedirectToScreen::OnDestroy() {
  // Being destroyed while still waiting counts as the scene being left. OnQuit clears the flag
  // first, so that closing the game does not complete the step.
  if (awaitsScene) ReactToClick();
}

void TutorialStep_RedirectToScreen::ReactToClick() {
  // Clearing the flag and both handlers makes the step complete once, whichever event comes first.
  awaitsScene = false;
  if (btn) btn->onClick.RemoveAll(this);
  Scenes::onUnloaded.RemoveAll(this);
  Complete();
}

bool TutorialStep_Dummy::CanStart() {
  if (dontCheckNode) return Enabled();
  return autoStart ? Enabled() && node->SaveData->completed : showStep;
}

Routine TutorialStep_Dummy::MoveToNextStep() {
  if (waitForMatchEnd) {
    // No match manager counts as an ended match, or the wait would never end.
    co_await Until([] { return !BaseMatchManager::Instance || BaseMatchManager::Instance->matchEnded; });
  } else {
    co_await NextFrame();
  }
  ReleaseNext();
  Complete();
}
