#include "battle/matchmaking/panel_popup.h"

#include "engine/engine.h"

REGISTER(PanelPopup, PopupBase) { FIELDS(panelName, popupSystem); }

void PanelPopup::OnCreate() {
  PopupBase::OnCreate();
  panel = FindObject(panelName);
}

// Only the top popup is active, so this closes no other.
void PanelPopup::OnLateUpdate() {
  if (!panel || !panel->IsActive()) popupSystem->CloseCurrentPopup();
}

void PanelPopup::OnDestroy() {
  if (panel) panel->SetActive(false);
}
