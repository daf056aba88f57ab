/*
 * Covers the screen during loading and shows progress on a bar. A fade is a tween played forward
 * to cover and backward to uncover, and each routine ends when its tween does.
 */
#include "core/startup/loading_canvas.h"

#include "engine/engine.h"

REGISTER(LoadingBar) { FIELDS(fill, speed); }
REGISTER(LoadingCanvas) { FIELDS(fadeObj, loadObj, fadeTransition, loadingBar); }
REGISTER(LoadingCanvasTD, LoadingCanvas) {}

namespace {
constexpr std::string_view kFadeId = "LoadingScreen";
}

float LoadingBar::Percentage() const { return fill->fill; }

void LoadingBar::SetPercentage(float percentage) {
  // Drops the target, or the next update would go on growing toward it.
  targetAmount.reset();
  fill->SetFill(percentage);
}

void LoadingBar::OnUpdate() {
  if (!targetAmount) return;
  if (Percentage() >= *targetAmount) return targetAmount.reset();
  // At speed 1, going from 0.1 to 0.5 takes 0.4 seconds; the minimum prevents overshooting.
  fill->SetFill(std::min(*targetAmount, Percentage() + Time::Delta() * speed));
}

void LoadingCanvas::SetProgress(float progress) {
  loadObj->SetActive(true);
  loadingBar->GrowTo(progress);
}

Routine LoadingCanvas::FadeIn() {
  Log::Info("[LoadingScreen] Transition in");
  fadeObj->SetActive(true);
  fadeTransition->PlayForward();
  co_await fadeTransition->GetTween();
}

Routine LoadingCanvas::FadeOut() {
  Log::Info("[LoadingScreen] Transition out");
  loadObj->SetActive(false);
  fadeTransition->PlayBackwards();
  co_await fadeTransition->GetTween();
  // A fade in may have started during the wait, and hiding the object then would take away the new
  // cover.
  if (HasUncovered()) fadeObj->SetActive(false);
}

// A tween played back to its start is not complete; one turned forward again ends complete.
bool LoadingCanvas::HasUncovered() const { return !fadeTransition->GetTween().IsComplete(); }

Routine LoadingCanvas::Then(Routine fade, Action action) {
  co_await std::move(fade);
  if (action) action();
}

Routine LoadingCanvasTD::FadeIn() {
  Log::Info("[LoadingScreenTD] Transition in");
  fadeObj->SetActive(true);
  loadObj->SetActive(true);
  for (const Tween& tween : Tweens::WithId(kFadeId)) tween.PlayForward();
  co_await fadeTransition->GetTween();
}

Routine LoadingCanvasTD::FadeOut() {
  Log::Info("[LoadingScreenTD] Transition out");
  for (const Tween& tween : Tweens::WithId(kFadeId)) tween.PlayBackwards();
  co_await fadeTransition->GetTween();
  if (!HasUncovered()) co_return;
  fadeObj->SetActive(false);
  // Unlike in the base class, the bar stays until the cover has gone.
  loadObj->SetActive(false);
}
