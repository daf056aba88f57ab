/*
 * Switches panels on and off by their object or, for UIPanelCanvas, by the canvas alone. Callbacks
 * run after the switch, so a listener to OnShow finds the panel already on.
 */
#include "core/ui/ui_panel.h"

#include "engine/engine.h"

REGISTER(UIPanel) { METHODS(Show, Hide); }
REGISTER(UIPanelCanvas, UIPanel) { FIELDS(canvas, OnShow, OnHide); }
REGISTER(UIPanelWithEvents, UIPanel) { FIELDS(OnShow, OnHide); }

void UIPanel::Show() { object->SetActive(true); }

void UIPanel::Hide() { object->SetActive(false); }

void UIPanelCanvas::Show() {
  canvas->SetEnabled(true);
  OnShow();
}

void UIPanelCanvas::Hide() {
  canvas->SetEnabled(false);
  OnHide();
}

void UIPanelWithEvents::Show() {
  UIPanel::Show();
  OnShow();
}

void UIPanelWithEvents::Hide() {
  UIPanel::Hide();
  OnHide();
}
