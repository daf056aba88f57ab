/*
 * Holds start-up back until the player has agreed to the privacy terms. The answer is kept in the
 * preferences, so with consent on record the callback runs at once and the panel is hidden.
 */
#include "core/startup/gdpr_panel.h"

#include "engine/engine.h"

REGISTER(GdprPanel) {
  FIELDS(showTween);
  METHODS(Accept, OpenToS, OpenPolicy);
}

namespace {
constexpr std::string_view kConsentKey = "_Consent";
constexpr int kAccepted = 1;
}  // namespace

bool GdprPanel::HasConsent() { return Prefs::GetInt(kConsentKey) == kAccepted; }

void GdprPanel::GetGDPRConsent(Action onConsent) {
  if (HasConsent()) {
    onConsent();
    object->SetActive(false);
    return;
  }
  onAccept = std::move(onConsent);
  object->SetActive(true);
  showTween->PlayForward();
}

void GdprPanel::Accept() {
  Log::Info("Accept consent");
  Prefs::SetInt(kConsentKey, kAccepted);
  Prefs::Save();
  // Added before the tween turns back, so the panel is destroyed once it has slid out.
  showTween->onStepComplete.Add(this, [this] { Destroy(object); });
  showTween->PlayBackwards();
  // The button can still be tapped while the panel slides away.
  if (const Action proceed = std::exchange(onAccept, nullptr)) proceed();
}
