/*
 * Looks a hint up by its id and returns a pointer into the vector itself, so changes made through
 * it last, but it may dangle once the vector changes size.
 */
#include "core/ui/prematch_popup_manager.h"

#include "core/util/singleton.h"
#include "engine/engine.h"

REGISTER(PrematchPopupManager::PopupData) { FIELDS(id, dontShowThisSession); }
REGISTER(PrematchPopupManager) { FIELDS(popupData); }

void PrematchPopupManager::OnCreate() { KeepFirstInstance(Instance, this); }

PrematchPopupManager::PopupData* PrematchPopupManager::GetPopup(std::string_view id) {
  const auto found = std::ranges::find(popupData, id, &PopupData::id);
  return found == popupData.end() ? nullptr : &*found;
}
