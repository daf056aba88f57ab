/*
 * Shows a hand at a button and marks the step completed once the player has clicked. The booster
 * step needs two clicks on the same button and swaps its listener between them, while the other
 * step needs one. Both set isPlaying at the start and isCompleted at the end, and hide the hand as
 * they complete.
 */
#include "tutorial/pointer_steps.h"

#include "engine/engine.h"

using Zv::Example::TutorialStep_PointerOnBooster;
using Zv::Example::TutorialStep_PointerOnPlay;

REGISTER(TutorialStep_PointerOnBooster, TutorialStep) { FIELDS(handPointer, bronzeBoostersParent); }
REGISTER(TutorialStep_PointerOnPlay, TutorialStep) { FIELDS(handPointer, clickedButton); }
REGISTER(Zv::TowerDefence::TutorialStep_PointerOnBooster, TutorialStep_PointerOnBooster) {}
REGISTER(Zv::TowerDefence::TutorialStep_PointerOnPlay, TutorialStep_PointerOnPlay) {}

namespace {
constexpr float kHandDelay = 0.5f;
// A button at (100, 200) puts the hand at (100, 126).
constexpr Vec2 kUnderButton{0, -74};
}  // namespace

void TutorialStep_PointerOnBooster::StartStep() {
  isPlaying = true;
  StartRoutine(ShowHand());
}

Routine TutorialStep_PointerOnBooster::ShowHand() {
  co_await Seconds(kHandDelay);
  handPointer->SetActive(true);
  // The button is looked up after the delay, so the boosters have to be in place by then, not when
  // the step starts.
  boosterButton = bronzeBoostersParent->GetComponentInChildren<Button>();
  PlaceHandUnder(boosterButton);
  boosterButton->onClick.Add(this, &TutorialStep_PointerOnBooster::SelectedBooster);
}

void TutorialStep_PointerOnBooster::PlaceHandUnder(Ref<Button> button) {
  handPointer->SetPosition(button->Position() + kUnderButton);
}

void TutorialStep_PointerOnBooster::SelectedBooster() {
  // The first click removes its own listener and leaves PressedPlay in its place. Without the
  // removal, the second click would run this method again as well as completing the step.
  boosterButton->onClick.RemoveAll(this);
  playButton = boosterButton->object->GetComponentInChildren<Button>();
  PlaceHandUnder(playButton);
  boosterButton->onClick.Add(this, &TutorialStep_PointerOnBooster::PressedPlay);
}

void TutorialStep_PointerOnBooster::PressedPlay() {
  handPointer->SetActive(false);
  isCompleted = true;
}

void TutorialStep_PointerOnPlay::StartStep() {
  isPlaying = true;
  handPointer->SetActive(true);
  clickedButton->onClick.Add(this, &TutorialStep_PointerOnPlay::ReactToClick);
}

void TutorialStep_PointerOnPlay::ReactToClick() {
  handPointer->SetActive(false);
  // Removed so that later clicks on the button don't complete the step again.
  clickedButton->onClick.RemoveAll(this);
  isCompleted = true;
}
