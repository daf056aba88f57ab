/*
 * Makes popups by name on request and stacks them, hiding the old top under each new one.
 * BackKeyListener raises the key event, which the system, subscribed since OnLoad, answers by
 * closing the top. References to popups can turn null while they are still listed, so showing and
 * closing both drop such entries before they touch the top.
 */
#include "core/ui/popup_system.h"

#include "engine/engine.h"

REGISTER(PopupBase) {}
REGISTER(PopupData) { FIELDS(name, popupObject); }
REGISTER(PopupSystem) {
  FIELDS(gamePopups);
  METHODS(CloseCurrentPopup);
}
REGISTER(BackKeyListener) { FIELDS(popupSystem); }

void PopupBase::OnCreate() {
  canvasGroup = object->GetComponent<CanvasGroup>();
  if (canvasGroup) canvasGroup->alpha = 0;
}

void PopupSystem::OnLoad() {
  EventManager::AddListener(this, &PopupSystem::OnPopupShow);
  EventManager::AddListener(this, &PopupSystem::OnCloseAllPopups);
  EventManager::AddListener(this, &PopupSystem::CloseCurrentPopupOnBackKey);
}

void PopupSystem::OnUnload() {
  EventManager::RemoveListener(this, &PopupSystem::OnPopupShow);
  EventManager::RemoveListener(this, &PopupSystem::OnCloseAllPopups);
  EventManager::RemoveListener(this, &PopupSystem::CloseCurrentPopupOnBackKey);
}

// Looks at the references, not the length of the stack, which may still list destroyed popups.
bool PopupSystem::IsPopupOpened() const {
  return std::ranges::any_of(activePopups, [](const OpenPopup& popup) { return static_cast<bool>(popup.popupObject); });
}

// A scene change takes the open popups with it.
void PopupSystem::ForgetDestroyedPopups() {
  std::erase_if(activePopups, [](const OpenPopup& popup) { return !popup.popupObject; });
}

void PopupSystem::OnPopupShow(const DisplayPopupEvent& event) {
  // Without this the top could be a null reference below, and a destroyed popup's name would be
  // refused as already open.
  ForgetDestroyedPopups();
  const auto entry = std::ranges::find(gamePopups, event.popupName, &PopupData::name);
  if (entry == gamePopups.end()) return Log::Info("[POPUP SYSTEM] Popup with name:{} not found", event.popupName);
  if (std::ranges::count(activePopups, event.popupName, &OpenPopup::name) > 0) {
    return Log::Info("[POPUP SYSTEM] Popup with name:{} already open", event.popupName);
  }

  // Comes after both checks, so a refused request leaves the top popup showing.
  if (!activePopups.empty()) activePopups.back().popupObject->SetActive(false);
  const Ref<SceneObject> instance = Instantiate(entry->popupObject);
  if (const Ref<PopupBase> popup = instance->GetComponent<PopupBase>()) {
    popup->SetData(event.customData, event.buttonPressCallback);
  }
  activePopups.push_back({event.popupName, instance, event.buttonPressCallback});
}

void PopupSystem::CloseCurrentPopup() {
  ForgetDestroyedPopups();
  if (!activePopups.empty()) {
    // Off the stack first: the callback may open the next popup, which must not be the one to go.
    const OpenPopup closing = std::move(activePopups.back());
    activePopups.pop_back();
    Destroy(closing.popupObject);
    if (closing.buttonPressCallback) closing.buttonPressCallback({});
  }
  // Looks at the stack afresh, since the callback may have changed it. With B closed over A and
  // its callback opening C, the stack is now A, C, and C is the one shown.
  if (activePopups.empty()) return OnAllPopupsClosed();
  activePopups.back().popupObject->SetActive(true);
}

void PopupSystem::OnCloseAllPopups(const CloseAllPopupEvent&) {
  if (IsPopupOpened()) OnAllPopupsClosed();
  // The popups' own callbacks are not called here, unlike in CloseCurrentPopup.
  for (const OpenPopup& popup : std::exchange(activePopups, {})) Destroy(popup.popupObject);
}

void BackKeyListener::OnUpdate() {
  if (Input::BackPressed()) EventManager::Raise(BackKey_Event(popupSystem->IsPopupOpened()));
}
