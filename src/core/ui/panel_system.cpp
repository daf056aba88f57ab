/*
 * Keeps a stack of announced panels, fed by bus events and emptied when a scene loads. The back
 * key becomes an unnamed ClosePanel, which this component hears itself and passes to
 * CloseTopPanel. A named one only drops the entry and leaves OnClose alone, as that panel hides
 * itself.
 */
#include "core/ui/panel_system.h"

#include "core/events/core_events.h"
#include "core/util/singleton.h"
#include "engine/engine.h"

REGISTER(PanelSystem) {}

namespace {
bool IsHidden(const PanelData& panel) {
  return (panel.panelObject && !panel.panelObject->IsActive()) || (panel.canvas && !panel.canvas->Enabled());
}
}  // namespace

void PanelSystem::OnCreate() {
  if (!KeepFirstInstance(Instance, this)) SetEnabled(false);
}

void PanelSystem::OnEnable() {
  EventManager::AddListener(this, &PanelSystem::OnDisplayPanel);
  EventManager::AddListener(this, &PanelSystem::OnClosePanel);
  Scenes::onLoaded.Add(this, &PanelSystem::OnSceneLoaded);
}

void PanelSystem::OnDisable() {
  EventManager::RemoveListener(this, &PanelSystem::OnDisplayPanel);
  EventManager::RemoveListener(this, &PanelSystem::OnClosePanel);
  Scenes::onLoaded.Remove(this, &PanelSystem::OnSceneLoaded);
}

void PanelSystem::OnUpdate() {
  if (!Input::BackPressed()) return;
  if (!blockBackButton) Panels::Close();
  OnBackClicked();
}

void PanelSystem::OnDisplayPanel(const DisplayPanel& event) {
  const PanelData panel{event.name, event.panelObject, event.canvas, event.OnShow, event.OnClose};
  // Panels are equal when their names are, so a second announcement under a listed name is dropped
  // along with its callbacks.
  if (Contains(activePanels, panel)) return Log::Info("[PanelSystem] Panel already exists");
  activePanels.push_back(panel);
  if (panel.OnShow) panel.OnShow();
}

void PanelSystem::OnClosePanel(const ClosePanel& event) {
  if (event.panel.empty()) return CloseTopPanel();
  if (IsPanelOpened() && activePanels.back().name == event.panel) activePanels.pop_back();
}

void PanelSystem::CloseTopPanel() {
  if (activePanels.empty()) return EventManager::Raise(ShowExitPopup());
  while (!activePanels.empty()) {
    const PanelData panel = std::move(activePanels.back());
    // Popped before OnClose runs, so a callback that closes the panel by name cannot take the
    // entry off twice.
    activePanels.pop_back();
    if (IsHidden(panel)) continue;
    if (panel.OnClose) panel.OnClose();
    return;
  }
}
