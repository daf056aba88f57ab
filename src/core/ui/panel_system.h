#pragma once

#include "core/ui/panel_events.h"
#include "engine/scene/component.h"

// A panel that has announced itself.
struct PanelData {
  std::string name;
  Ref<SceneObject> panelObject;
  Ref<Canvas> canvas;
  Action OnShow;
  Action OnClose;

  bool operator==(const PanelData& other) const { return name == other.name; }
  size_t GetHashCode() const { return std::hash<std::string>()(name); }
};

// The stack of open panels. The back key closes the top one that is still showing, and with none
// open asks whether to quit.
class PanelSystem : public Component {
 public:
  static inline Ref<PanelSystem> Instance;

  // Set by the tutorial. Popups still hear the key.
  bool blockBackButton = false;
  // Every press of the back key, blocked or not.
  Callback<> OnBackClicked;

  bool IsPanelOpened() const { return !activePanels.empty(); }

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void OnDisplayPanel(const DisplayPanel& event);
  void OnClosePanel(const ClosePanel& event);
  void OnSceneLoaded() { activePanels.clear(); }
  void CloseTopPanel();

  std::vector<PanelData> activePanels;
};
