/*
 * Guides the player through the trophy ladder: opening it, claiming a reward, and closing the
 * summary and the ladder again. The steps share the ladder object, whose open state and unlocked
 * rewards tell them whether there is anything to do. Some of them wait for its events instead of a
 * guided tap, and their reactions begin by removing the listeners, so that a step ends once.
 */
#include "tutorial/menu/ladder_steps.h"

#include "board/runtime_match_data.h"
#include "campaign/ladder/trophy_pregression_system.h"
#include "campaign/ladder/ui_progress_item.h"
#include "campaign/rewards/all_reward.h"
#include "engine/engine.h"
#include "tutorial/tutorial_overlay.h"
#include "tutorial/tutorial_system.h"

REGISTER(LadderEntryStep, MenuStep) { FIELDS(runtimeMatchData, trainingCampCompletePanel); }
REGISTER(TutorialStep_1ClickOnLadder, LadderEntryStep) { FIELDS(maskCanvas, mask, btn, progressionLadderBtn); }
REGISTER(TutorialStep_2LadderDialog, MenuStep) { FIELDS(trophyPregression, rewardPanel, backButton); }
REGISTER(Tutorial_Step30_0_ClickOnLadder, LadderEntryStep) {
  FIELDS(trophyPregression, trainingCampButton, pointerPosition, arenaButton, maskButton, mask, maskPanel, stepsToSkip);
}
REGISTER(Tutorial_Step30_1_GoToLadder, MenuStep) { FIELDS(trophyPregression, closeBtn); }
REGISTER(Tutorial_Step30_1_CloseRewardPanel, MenuStep) { FIELDS(mask, maskPanel, btn, continueButton); }
REGISTER(Tutorial_Step30_2_CloseLadder, MenuStep) { FIELDS(trophyPregression, progressionCloseButton); }

namespace {
constexpr float kSummaryPollSeconds = 0.1f;
// The summary shows its button last.
constexpr float kLongestSummarySeconds = 5;
}  // namespace

// More than a question: when the saved tutorial is already completed, this plays it through the
// tutorial system, clears the overlay, shows the closing panel and refuses the start. Calling it
// just to look would set all that off.
bool LadderEntryStep::CanStart() {
  const std::shared_ptr<TutorialData>& saved = runtimeMatchData->tutorialData;
  if (!saved->completed) return Enabled();
  FindInScene<TutorialSystem>()->Play(saved, 0);
  Overlay().Clear();
  trainingCampCompletePanel->SetActive(true);
  return false;
}

void TutorialStep_1ClickOnLadder::Lead() {
  LockBackKey();
  AfterCoinFly([this] { Next(); });
}

void TutorialStep_1ClickOnLadder::Next() {
  // The guide gets no reaction of its own; the step finishes through the click on the ladder
  // button itself, and listens only if the guide could be set up.
  if (Guide(progressionLadderBtn, nullptr)) AwaitClick({progressionLadderBtn}, [this] { Finish(); });
}

void TutorialStep_2LadderDialog::Lead() {
  // Checked before any listener is added, so giving up leaves nothing behind on the ladder.
  if (!trophyPregression->isOpen) return GiveUp("the ladder did not open");
  BlockTaps(false);
  Overlay().darkPanel->SetActive(false);
  ShowMessage();
  trophyPregression->OnRewardCaimed.Add(this, &TutorialStep_2LadderDialog::ReactToClick);
  trophyPregression->OnProgressionClosed.Add(this, &TutorialStep_2LadderDialog::ReactToClickOnClosed);
  SetOverlayOrder(kRaisedOverlayOrder);
}

// Removes both listeners, whichever event came first. Otherwise the step's own ClosePanel() after
// a claim could count as the player closing the ladder, and end the step a second time.
void TutorialStep_2LadderDialog::StopWatching() {
  trophyPregression->OnRewardCaimed.RemoveAll(this);
  trophyPregression->OnProgressionClosed.RemoveAll(this);
  HideMessage();
  SilenceBackKey();
}

void TutorialStep_2LadderDialog::ReactToClick() {
  StopWatching();
  StartRoutine(WaitForRewardPanel());
}

Routine TutorialStep_2LadderDialog::WaitForRewardPanel() {
  // Waits once before the first look, which gives the reward panel a moment to open. A plain while
  // loop could find it still closed and shut the ladder too early.
  do {
    co_await Seconds(kSummaryPollSeconds);
  } while (rewardPanel->isOpen);
  BlockTaps(true);
  trophyPregression->ClosePanel();
  MoveOn();
}

// The way out for a player who closes the ladder without claiming. It also turns tutorialEnabled
// off, which Tutorial_Step30_0_ClickOnLadder::Next() turns on again.
void TutorialStep_2LadderDialog::ReactToClickOnClosed() {
  StopWatching();
  BlockTaps(true);
  CallAfter(kHandOver, [this] {
    Overlay().tutorialEnabled = false;
    trophyPregression->ClosePanel();
    backButton->SetActive(true);
    MoveOn();
  });
}

void Tutorial_Step30_0_ClickOnLadder::Lead() {
  trainingCampButton->SetActive(false);
  AfterCoinFly([this] { Next(); });
}

void Tutorial_Step30_0_ClickOnLadder::Next() {
  trophyPregression->GetUnlockedRewards();
  Overlay().tutorialEnabled = true;
  // With no reward to claim, a visit to the ladder has no purpose, so the steps that belong to it
  // are passed over as well.
  if (trophyPregression->unlockedRewards.empty()) {
    MoveOn();
    return SkipAll(stepsToSkip);
  }
  Guide(arenaButton, [this] { FinishAtOnce(); }, pointerPosition);
}

void Tutorial_Step30_1_GoToLadder::Lead() {
  trophyPregression->GetUnlockedRewards();
  if (trophyPregression->unlockedRewards.empty()) return MoveOn();
  const Ref<UIProgressItem> rung = trophyPregression->unlockedRewards.front().As<UIProgressItem>();
  // A reward that is no rung of the ladder gives null here, so the one check below covers both a
  // missing rung and a missing button.
  const Ref<Button> claim = rung ? rung->claimButton->GetComponentInChildren<Button>(true) : nullptr;
  if (!claim) return GiveUp("its button is missing");
  trophyPregression->OnRewardCaimed.Add(this, &Tutorial_Step30_1_GoToLadder::OnRewardClaimed);
  PointAtMiddleOf(claim->object);
  // With the close button hidden, the player is left with the claim; OnRewardClaimed() brings it
  // back.
  closeBtn->SetActive(false);
  BlockTaps(false);
}

void Tutorial_Step30_1_GoToLadder::OnRewardClaimed() {
  trophyPregression->OnRewardCaimed.RemoveAll(this);
  closeBtn->SetActive(true);
  FinishAtOnce();
}

Routine Tutorial_Step30_1_CloseRewardPanel::WaitForButton() {
  const double deadline = Time::Now() + kLongestSummarySeconds;
  // The deadline keeps the tutorial from hanging on a summary whose button never appears: after
  // five seconds the wait ends anyway, and the guide is tried.
  co_await Until([this, deadline] { return continueButton->object->IsActive() || Time::Now() > deadline; });
  Guide(continueButton, [this] { FinishAtOnce(); });
}

void Tutorial_Step30_2_CloseLadder::Lead() {
  if (!trophyPregression->isOpen) return ReactToClick();
  PointAt(progressionCloseButton->object, [this] { ReactToClick(); });
  // Both the hand and the button itself lead to the same reaction, and a ladder that is already
  // closed goes there directly.
  AwaitClick({progressionCloseButton}, [this] { ReactToClick(); });
  BlockTaps(false);
}

void Tutorial_Step30_2_CloseLadder::ReactToClick() {
  // Taken off first, so that the button cannot set off the ending again.
  progressionCloseButton->onClick.RemoveAll(this);
  trophyPregression->ClosePanel();
  FinishAtOnce();
}
