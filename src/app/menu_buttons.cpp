/*
 * Routes the menu's button presses and the back key to the systems that answer them. Most handlers
 * only raise an event or call a shared service, so the components hold no state of their own
 * beyond their references. ExitPopup listens only while it is enabled, and it hands its panel over
 * as a pair of callbacks in a DisplayPanel event instead of switching it on itself.
 */
#include "app/menu_buttons.h"

#include "battle/matchmaking/matchmaking_base.h"
#include "battle/matchmaking/ui_matchmaking.h"
#include "core/events/core_events.h"
#include "core/ui/panel_events.h"
#include "core/ui/popup_events.h"
#include "core/ui/popup_system.h"
#include "engine/engine.h"
#include "tutorial/cheats/game_cheats.h"
#include "tutorial/stress_test_event.h"

using Zv::TowerDefence::UIExample;

REGISTER(ExitPopup) {
  FIELDS(exitPanel, matchmaking, popupSystem);
  METHODS(ExitApp, Stay);
}
REGISTER(PopupOpener) { METHODS(Open); }
REGISTER(UIExample) { METHODS(ThrowEvent, GoToStressTest, ShowCheats); }

void ExitPopup::OnEnable() { EventManager::AddListener<ShowExitPopup>(this, &ExitPopup::ShowPopup); }
void ExitPopup::OnDisable() { EventManager::RemoveListener<ShowExitPopup>(this, &ExitPopup::ShowPopup); }

void ExitPopup::ShowPopup() {
  // Both references are optional: one that is not set skips its own check.
  if (matchmaking && matchmaking->isOpened) return;
  if (popupSystem && popupSystem->IsPopupOpened()) return;
  // The callbacks hold their own copy of the panel's reference, so they do not reach back into
  // this component when they are run.
  const auto show = [panel = exitPanel] { panel->SetActive(true); };
  const auto hide = [panel = exitPanel] { panel->SetActive(false); };
  EventManager::Raise(DisplayPanel(object->name, object, nullptr, show, hide));
}

void ExitPopup::ExitApp() const { Application::Quit(); }
void ExitPopup::Stay() const { Panels::Close(); }

void PopupOpener::Open(std::string popupName) const { Popups::Show(std::move(popupName)); }

void UIExample::OnCreate() {
  if (!Application::IsDebugBuild()) object->SetActive(false);
}

void UIExample::ThrowEvent() const { EventManager::Raise(SearchForOpponent_Event(true)); }
void UIExample::GoToStressTest() const { EventManager::Raise(StressTest_Event()); }
void UIExample::ShowCheats() const { FindInScene<GameCheats>()->cheatsButton->SetActive(true); }
