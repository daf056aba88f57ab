#pragma once

#include "engine/scene/component.h"

class Canvas;

// One screen of a tab menu, shown by activating its object.
class UIPanel : public Component {
 public:
  virtual void Show();
  virtual void Hide();
};

// A screen that keeps running while it is hidden: only its canvas goes off.
class UIPanelCanvas : public UIPanel {
 public:
  Ref<Canvas> canvas;
  Callback<> OnShow;
  Callback<> OnHide;

  void Show() override;
  void Hide() override;
};

class UIPanelWithEvents : public UIPanel {
 public:
  Callback<> OnShow;
  Callback<> OnHide;

  void Show() override;
  void Hide() override;
};
