/*
 * Runs a menu lesson from the moment the menu is blocked until the next step takes over. Lead,
 * written by each step, frames a button; a proxy over the opening in the mask takes the tap,
 * clicks the real button and then runs the step's reaction. The framed target is followed after
 * every update, so mask and hand stay on it as it moves. The overlay and the back key are shared
 * by all steps, so a step has to put back what it changes there.
 */
#include "tutorial/menu/menu_step.h"

#include "campaign/rewards/coin_trophy_manager.h"
#include "collection/ui/player_level_up_screen.h"
#include "core/ui/panel_events.h"
#include "core/ui/panel_system.h"
#include "core/ui/tabs.h"
#include "core/ui/toast_message.h"
#include "engine/engine.h"
#include "tutorial/tutorial_overlay.h"

REGISTER(MenuStep, GuidedStep) { FIELDS(blocker); }
REGISTER(MaskedStep, MenuStep) { FIELDS(maskCanvas, mask, btn); }

namespace {
constexpr Vec2 kFrameMargin{15, 15};
// The sequencer takes a frame or two for each silent step between two lessons.
constexpr int kFramesToNextLesson = 15;
}  // namespace

Routine MenuStep::TakeOverMenu() {
  // A new player level is announced over the whole menu, and only the player can put that away.
  const Ref<PlayerLevelUpScreen> news = FindInScene<PlayerLevelUpScreen>();
  co_await Until([news] { return !news || !news->levelUpMenu->IsActive(); });
  BlockTaps(true);
  Lead();
}

bool MenuStep::Guide(Ref<Button> button, Action reaction, Ref<SceneObject> shown) {
  if (!FrameButton(button, std::move(reaction), shown)) return false;
  PointAtMiddleOf(target);
  return true;
}

bool MenuStep::FrameButton(Ref<Button> button, Action reaction, Ref<SceneObject> shown) {
  if (!button || !button->object->IsActive()) {
    GiveUp("its button is missing");
    return false;
  }
  const MaskParts parts = Parts();
  target = shown ? shown : Ref(button->object);
  // The mask is placed before its layer is shown, so it does not flash up at its old position.
  FollowTarget();
  parts.layer->SetActive(true);
  AwaitClick({parts.proxy}, [button, reaction] {
    // The real click comes first, so the reaction can check what it did, as the training step does
    // to see whether its menu closed.
    button->onClick();
    if (reaction) reaction();
  });
  return true;
}

void MenuStep::PointAtMiddleOf(Ref<SceneObject> shown) {
  target = shown;
  pointing = true;
  PointAt(target);
  FollowTarget();
}

void MenuStep::FollowTarget() {
  if (!target) return;
  const Rect place = target->WorldRect();
  if (pointing) {
    // The hand is set relative to the target's position, which need not be its middle. With a
    // middle at (200, 70) and a position of (100, 40), the offset is (100, 30).
    const Vec2 offset = place.Center() - target->Position();
    Overlay().pointerCanvas->SetPointerPosition(target, nullptr, false, offset.x, offset.y);
  }
  const MaskParts parts = Parts();
  // A step that overrides no Parts has only the hand to move.
  if (!parts.layer) return;
  for (const Ref<SceneObject>& part : {parts.frame, Ref(parts.proxy->object)}) {
    // Opening and proxy get the same size, so the place that takes the tap is the one that is
    // seen: a 200 by 60 button gets 215 by 75.
    part->SetSize(place.Size() + kFrameMargin);
    part->SetPosition(place.Center());
  }
}

void MenuStep::HideMask() {
  target = nullptr;
  pointing = false;
  HidePointer();
  if (const Ref<SceneObject> layer = Parts().layer) layer->SetActive(false);
}

void MenuStep::AwaitClick(std::vector<Ref<Button>> buttons, Action reaction) {
  const auto react = [this, buttons, reaction] {
    for (const Ref<Button>& button : buttons) {
      // The handlers go before the reaction runs, because the reaction may frame another button
      // through the same proxy, and removing them afterwards would take away that new handler too.
      if (button) button->onClick.RemoveAll(this);
    }
    reaction();
  };
  for (const Ref<Button>& button : buttons) button->onClick.Add(this, react);
}

void MenuStep::ShowNotice(Action onTap) {
  Overlay().darkPanel->SetActive(true);
  ShowMessage([this, onTap] {
    HideMessage();
    Overlay().darkPanel->SetActive(false);
    onTap();
  });
}

void MenuStep::AfterCoinFly(Action next) {
  const Ref<CoinTrophyManager> fly = CoinTrophyManager::Instance;
  // With nothing to wait for, `next` runs before this method returns.
  if (!fly->canStart) return next();
  fly->OnCompleted.Add(this, [this, fly, next] {
    fly->OnCompleted.RemoveAll(this);
    next();
  });
}

void MenuStep::LockBackKey() {
  PanelSystem::Instance->blockBackButton = true;
  // Clearing first means that locking twice still shows one toast per press, but it also drops the
  // handlers of everyone else.
  SilenceBackKey();
  PanelSystem::Instance->OnBackClicked.Add(this, &MenuStep::ShowToast);
}

void MenuStep::SilenceBackKey() { PanelSystem::Instance->OnBackClicked.Clear(); }

void MenuStep::UnlockBackKey() {
  SilenceBackKey();
  PanelSystem::Instance->blockBackButton = false;
}

void MenuStep::ShowToast() { ToastMessage::Instance->ShowToast("You cannot go back at this stage"); }

void MenuStep::Finish() {
  HideMessage();
  HideMask();
  // Keeps the menu shut during the pause, when the mask is already gone.
  BlockTaps(true);
  CallAfter(kHandOver, &MenuStep::MoveOn);
}

void MenuStep::FinishAtOnce() {
  HideMask();
  MoveOn();
}

void MenuStep::MoveOn() {
  Complete();
  Release();
}

void MenuStep::Release() {
  ReleaseNext();
  LetTapsThrough();
}

Routine MenuStep::UnblockSoon() {
  // The blocker stays up for 15 frames, about a quarter of a second at 60 frames per second.
  for (int i = 0; i < kFramesToNextLesson; ++i) co_await NextFrame();
  BlockTaps(false);
}

void MenuStep::GiveUp(std::string_view reason) {
  Log::Error("[Tutorial] Step {} is given up: {}", ID, reason);
  Overlay().messageCanvas->object->SetActive(false);
  HideMask();
  UnlockBackKey();
  // What comes next expects the bare menu.
  while (nextStep && PanelSystem::Instance->IsPanelOpened()) Panels::Close();

  Ref<MenuStep> next = nextStep.As<MenuStep>();
  // Passes over the steps that depend on this one and shows the first that stands alone. If
  // training fails, for example, the step for its Continue is passed and the one framing the
  // campaign button is shown. The walk also ends at a step that is not a MenuStep.
  for (; next && !next->StandsAlone(); next = next->nextStep.As<MenuStep>()) next->PassSilently();
  if (next) next->ShowStep(true);
  MoveOn();
}

void MenuStep::PassAloud() {
  isPlaying = true;
  // Complete runs as for a step that was played, whereas PassSilently only sets the flags.
  Complete();
}

void MenuStep::SkipAll(const std::vector<Ref<TutorialStep>>& steps) {
  for (const Ref<TutorialStep>& step : steps) step->Skip();
}

void MenuStep::SetOverlayOrder(int order) { Overlay().tutorialCanvas->sortingOrder = order; }

bool MaskedStep::AskForTap(Ref<Button> button, Ref<SceneObject> shown) {
  return Guide(button, [this] { Finish(); }, shown);
}

void TabOpening::OpenTab() const {
  tabMenu->ShowPanel(panel);
  tabButtons->ClickedButton(tabButton);
}
