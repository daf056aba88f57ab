/*
 * Moves the name, data and callback into one event instead of copying them.
 */
#include "core/ui/popup_events.h"

void Popups::Show(std::string popupName, std::any customData, PopupCallback buttonPressCallback) {
  EventManager::Raise(DisplayPopupEvent(std::move(popupName), std::move(customData), std::move(buttonPressCallback)));
}
