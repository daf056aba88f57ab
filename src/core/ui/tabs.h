#pragma once

#include "core/ui/ui_panel.h"
#include "engine/scene/scene_object.h"

class TweenAnimation;

// Shows one screen of the menu at a time.
class UITabMenu : public Component {
 public:
  Ref<UIPanel> currentPanel;
  Ref<UIPanel> campaignPanel;

  // With no panel, only hides the current one.
  void ShowPanel(Ref<UIPanel> panel);
};

// A tab that widens while it is selected.
class UI_TabButton : public Component {
 public:
  // Animates the tab's size.
  Ref<TweenAnimation> selectAnim;
  // For the rest of the tab's look.
  Callback<> onSelected;
  Callback<> onDeselected;

  void Select();
  void Deselect();
};

// The menu's tab bar. The selected tab takes the room that the others leave.
class UI_TabButtons : public Component {
 public:
  // The bar's rectangle.
  Ref<SceneObject> canvas;
  std::vector<Ref<SceneObject>> buttons;
  // The tab whose width counts as the default.
  Ref<SceneObject> button;
  Ref<UI_TabButton> campaignButton;
  Ref<UI_TabButton> currentlySelected;

  void ClickedButton(Ref<UI_TabButton> tab);

  // The tabs must have their widths before one is selected.
  int ExecutionOrder() const override { return -1; }
  void OnStart() override;

 private:
  void SetWidthValueOfAnim();

  float defaultButtonX = 0;
};

// A tab of a plain bar.
class UITabButton : public Component {
 public:
  Ref<TweenAnimation> selectAnim;

  void Select();
  void Deselect();
};

// A plain tab bar, whose tabs keep their size.
class UITabButtons : public Component {
 public:
  Ref<UITabButton> currentlySelected;

  void ClickedButton(Ref<UITabButton> tab);
};

// Opens the menu on its home tab.
class UIMainMenuTab : public Component {
 public:
  Ref<UITabMenu> tabMenu;
  Ref<UI_TabButtons> tabButtons;
  Ref<UIPanel> startingPanel;
  Ref<UI_TabButton> startingButton;

  void OnStart() override;
};
