#pragma once

#include <string>

#include "core/events/event_manager.h"

class Button;
class Canvas;
class SceneObject;

// A panel that has just shown itself asks to be closed by the back key, through `OnClose`.
struct DisplayPanel : GameEvent {
  DisplayPanel(std::string name, Ref<SceneObject> panelObject, Ref<Canvas> canvas, Action onShow, Action onClose)
      : name(std::move(name)),
        panelObject(panelObject),
        canvas(canvas),
        OnShow(std::move(onShow)),
        OnClose(std::move(onClose)) {}

  std::string name;
  Ref<SceneObject> panelObject;
  Ref<Canvas> canvas;
  Action OnShow;
  Action OnClose;
};

// With a name, a panel that hides itself takes back its announcement. Without, the top panel is closed.
struct ClosePanel : GameEvent {
  explicit ClosePanel(std::string panel = "") : panel(std::move(panel)) {}

  std::string panel;
};

struct AddCloseButton : GameEvent {
  explicit AddCloseButton(Ref<Button> btn) : btn(btn) {}

  Ref<Button> btn;
};

struct RemoveCloseButton : GameEvent {
  explicit RemoveCloseButton(Ref<Button> btn) : btn(btn) {}

  Ref<Button> btn;
};

// The usual requests, raised on the bus.
namespace Panels {
// For a panel that is hidden by deactivating its object, and for one hidden by its canvas.
void Announce(std::string name, Ref<SceneObject> panelObject, Action onClose);
void Announce(std::string name, Ref<Canvas> canvas, Action onClose);
void Close(std::string name = "");
}  // namespace Panels
