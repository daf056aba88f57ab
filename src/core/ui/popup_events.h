#pragma once

#include <any>
#include <string>

#include "core/events/event_manager.h"

// Hears how a popup was answered; the argument is empty when it was merely closed.
using PopupCallback = std::function<void(const std::any&)>;

// Opens the popup of this name over whatever is open.
struct DisplayPopupEvent : GameEvent {
  explicit DisplayPopupEvent(std::string popupName, std::any customData = {}, PopupCallback buttonPressCallback = {})
      : popupName(std::move(popupName)),
        customData(std::move(customData)),
        buttonPressCallback(std::move(buttonPressCallback)) {}

  std::string popupName;
  std::any customData;
  PopupCallback buttonPressCallback;
};

struct CloseAllPopupEvent : GameEvent {};

// Tells analytics which button of which popup was pressed.
struct PopUpButtonClickEvent : GameEvent {
  PopUpButtonClickEvent(std::string buttonPressName, std::string uiName)
      : buttonPressName(std::move(buttonPressName)), uiName(std::move(uiName)) {}

  std::string buttonPressName;
  std::string uiName;
};

namespace Popups {
// Raises a DisplayPopupEvent.
void Show(std::string popupName, std::any customData = {}, PopupCallback buttonPressCallback = {});
}  // namespace Popups
