/*
 * Shows a menu button as locked or open by whether its node is completed, checked once at start,
 * and answers presses on the locked one with a toast.
 */
#include "campaign/menu/locked_button.h"

#include "campaign/model/campaign_node.h"
#include "core/analytics/menu_analytics_events.h"
#include "core/ui/toast_message.h"
#include "engine/engine.h"

REGISTER_ENUM(LockedButton::UnlockEvent, None, PVP_UNLOCK);

REGISTER(LockedButton) {
  FIELDS(toastMessage, node, unlockedObjects, lockedObjects, unlockEvent, lockedButton);
  METHODS(Locked);
}

namespace {
constexpr std::string_view kUnlockReportedKey = "Analytics_PVP_UNLOCK";
}

void LockedButton::OnStart() {
  const bool unlocked = node->SaveData->completed;
  if (unlockedObjects) unlockedObjects->SetActive(unlocked);
  if (lockedObjects) lockedObjects->SetActive(!unlocked);
  // The stored preference keeps the event from being raised again at later starts.
  if (!unlocked || unlockEvent != UnlockEvent::PVP_UNLOCK || Prefs::GetInt(kUnlockReportedKey) != 0) return;
  EventManager::Raise(PVP_UNLOCK());
  Prefs::SetInt(kUnlockReportedKey, 1);
}

void LockedButton::Locked() {
  // Without a message or a toast instance the press does nothing.
  if (!toastMessage.empty() && ToastMessage::Instance) ToastMessage::Instance->ShowToast(toastMessage);
}
