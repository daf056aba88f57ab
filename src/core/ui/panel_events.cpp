/*
 * Wraps the panel events in plain calls. Each Announce fills one of the two references, which
 * PanelSystem later reads to tell whether the panel is hidden.
 */
#include "core/ui/panel_events.h"

void Panels::Announce(std::string name, Ref<SceneObject> panelObject, Action onClose) {
  EventManager::Raise(DisplayPanel(std::move(name), panelObject, nullptr, nullptr, std::move(onClose)));
}

void Panels::Announce(std::string name, Ref<Canvas> canvas, Action onClose) {
  EventManager::Raise(DisplayPanel(std::move(name), nullptr, canvas, nullptr, std::move(onClose)));
}

void Panels::Close(std::string name) { EventManager::Raise(ClosePanel(std::move(name))); }
