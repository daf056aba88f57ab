#include "core/ui/toast_message.h"

#include "core/util/singleton.h"
#include "engine/engine.h"

REGISTER(ToastMessage) { FIELDS(toast, text); }

void ToastMessage::OnCreate() { KeepFirstInstance(Instance, this); }

void ToastMessage::ShowToast(std::string message) {
  // Switching it off first starts its animation anew, so a second message gets its full time.
  toast->SetActive(false);
  toast->SetActive(true);
  text->text = std::move(message);
}

void ToastMessage::ShowToast(std::string message, int fontSize) {
  ShowToast(std::move(message));
  text->fontSize = static_cast<float>(fontSize);
}
