/*
 * Runs two kinds of tab bar and the panels they go with. A bar and a UITabMenu do not know each
 * other, so UIMainMenuTab::OnStart has to set both. UI_TabButtons computes the widths in its own
 * OnStart, which must come first because selecting a tab relies on defaultButtonX.
 */
#include "core/ui/tabs.h"

#include "engine/engine.h"

REGISTER(UITabMenu) {
  FIELDS(currentPanel, campaignPanel);
  METHODS(ShowPanel);
}
REGISTER(UI_TabButton) { FIELDS(selectAnim, onSelected, onDeselected); }
REGISTER(UI_TabButtons) {
  FIELDS(canvas, buttons, button, campaignButton);
  METHODS(ClickedButton);
}
REGISTER(UITabButton) { FIELDS(selectAnim); }
REGISTER(UITabButtons) {
  FIELDS(currentlySelected);
  METHODS(ClickedButton);
}
REGISTER(UIMainMenuTab) { FIELDS(tabMenu, tabButtons, startingPanel, startingButton); }

void UITabMenu::ShowPanel(Ref<UIPanel> panel) {
  if (currentPanel) currentPanel->Hide();
  // With no panel, currentPanel still names the hidden one, which the next call hides again.
  if (!panel) return;
  currentPanel = panel;
  panel->Show();
}

void UI_TabButton::Select() {
  selectAnim->PlayForward();
  onSelected();
}

void UI_TabButton::Deselect() {
  selectAnim->PlayBackwards();
  onDeselected();
}

void UI_TabButtons::OnStart() {
  constexpr float kRoomForSelection = 10;
  // A bar 500 wide with 5 tabs gives each 500 / 5 - 10 = 90.
  const float width = canvas->Size().x / static_cast<float>(buttons.size()) - kRoomForSelection;
  for (const Ref<SceneObject>& tab : buttons) tab->SetSize({width, tab->Size().y});
  defaultButtonX = button->Size().x;
}

void UI_TabButtons::ClickedButton(Ref<UI_TabButton> tab) {
  if (currentlySelected) currentlySelected->Deselect();
  currentlySelected = tab;
  if (!tab) return;
  // The animation needs its target width before Select plays it.
  SetWidthValueOfAnim();
  tab->Select();
}

void UI_TabButtons::SetWidthValueOfAnim() {
  std::optional<PropertyValue>& end = currentlySelected->selectAnim->to;
  // What the others leave: with 5 tabs of 90 in a bar of 500, 500 - 90 * 4 = 140.
  const float width = canvas->Size().x - defaultButtonX * static_cast<float>(Count(buttons) - 1);
  // Only the width is new; the height comes from the earlier target or, without one, from the tab
  // itself.
  end = Vec2{width, end ? end->numbers[1] : currentlySelected->object->sizeDelta.y};
}

void UITabButton::Select() {
  if (selectAnim) selectAnim->PlayForward();
}

void UITabButton::Deselect() {
  if (selectAnim) selectAnim->PlayBackwards();
}

void UITabButtons::ClickedButton(Ref<UITabButton> tab) {
  if (currentlySelected) currentlySelected->Deselect();
  currentlySelected = tab;
  if (tab) tab->Select();
}

void UIMainMenuTab::OnStart() {
  tabMenu->ShowPanel(startingPanel);
  tabButtons->ClickedButton(startingButton);
}
