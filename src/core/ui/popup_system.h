#pragma once

#include "core/events/core_events.h"
#include "core/ui/popup_events.h"
#include "engine/assets/asset.h"
#include "engine/assets/template.h"

class CanvasGroup;

// Base of a popup's behaviour. It starts out transparent; its template fades it in.
class PopupBase : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;

  // Hears what the request carried, just after the popup is made.
  virtual void SetData(const std::any& /*customData*/, PopupCallback /*callback*/) {}

  void OnCreate() override;
};

// A popup that can be asked for by name.
struct PopupData {
  std::string name;
  Template<> popupObject;

  bool operator==(const PopupData& other) const { return name == other.name; }
};

// The stack of open popups, of which only the top one shows. The back key closes it.
class PopupSystem : public Asset {
 public:
  std::vector<PopupData> gamePopups;
  Callback<> OnAllPopupsClosed;

  bool IsPopupOpened() const;
  // Calls the top popup's callback with nothing, destroys it and shows the one below.
  void CloseCurrentPopup();

  void OnLoad() override;
  void OnUnload() override;

 private:
  struct OpenPopup {
    std::string name;
    Ref<SceneObject> popupObject;
    PopupCallback buttonPressCallback;
  };

  void OnPopupShow(const DisplayPopupEvent& event);
  void OnCloseAllPopups(const CloseAllPopupEvent&);
  void CloseCurrentPopupOnBackKey(const BackKey_Event&) { CloseCurrentPopup(); }
  void ForgetDestroyedPopups();

  std::vector<OpenPopup> activePopups;
};

// Puts every press of the back key on the bus.
class BackKeyListener : public Component {
 public:
  PopupSystem* popupSystem = nullptr;

  void OnUpdate() override;
};
