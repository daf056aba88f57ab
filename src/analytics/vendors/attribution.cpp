/*
 * Connects the game to the attribution service and forwards events, revenue and the push token to
 * it. OnStart runs StartAfterConsent, which waits for consent and then starts two things: InitSDK
 * sets up the service, and a separate routine waits for Firebase before it subscribes to push
 * tokens. A token that arrives later goes through OnTokenReceived to SendUninstallEvent.
 */
#include "analytics/vendors/attribution.h"

#include "analytics/vendors/vendor_analytics.h"
#include "core/startup/gdpr_panel.h"
#include "service/kit.h"

REGISTER(AttributionSdkSettings) { FIELDS(apiKey, apiSecret); }
REGISTER(ZsSingularManager) {}

Ref<ZsSingularManager> ZsSingularManager::Instance() { return Zarvix::FindOrCreate(instance, "ZsSingularManager"); }

void ZsSingularManager::OnCreate() {
  if (!Zarvix::KeepIfFirst(instance, this)) return;
  // InitSDK reads this component without a check, so one is added here when the object has none.
  if (!object->GetComponent<AttributionSdkSettings>()) object->AddComponent<AttributionSdkSettings>();
}

void ZsSingularManager::OnDestroy() {
  // Only a manager that ran InitSDK has set itself as handler; a duplicate that is removed must
  // leave the first one's handler in place.
  if (isSingularInitailzed) AttributionSdk::Current->SetLinkHandler(nullptr);
}

Routine ZsSingularManager::StartAfterConsent() {
  // A second manager is on its way out.
  if (instance != this) co_return;
  co_await Until(GdprPanel::HasConsent);
  // Runs as its own routine, so that InitSDK does not wait for Firebase.
  StartRoutine(FirebaseOnTokenReceived());
  InitSDK();
}

void ZsSingularManager::InitSDK() {
  const Ref<AttributionSdkSettings> settings = object->GetComponent<AttributionSdkSettings>();
  AttributionSdk& sdk = *AttributionSdk::Current;
  sdk.RegisterForAdNetworks();
  sdk.Initialise(settings->apiKey, settings->apiSecret);
  sdk.SetLinkHandler(this);
  isSingularInitailzed = true;
}

Routine ZsSingularManager::FirebaseOnTokenReceived() {
  Log::Info("ZsSingularManager Waiting for FirebaseOnTokenReceived...");
  co_await Until([] {
    // Either flag ends the wait: the first is set by a scene, the second once the dependency check
    // succeeds.
    return FireBaseAnalytics::Instance()->isFirebaseInitialized || ZsFirebaseManager::Instance()->firebaseInitialized;
  });
  VendorAnalyticsSdk::Current->tokenReceived.Add(this, &ZsSingularManager::OnTokenReceived);
  Log::Info("ZsSingularManager FirebaseOnTokenReceived!");
}

void ZsSingularManager::OnTokenReceived(const std::string& token) {
  Log::Info("ZsSingularManager Received Registration Token from Firebase Event: {}", kMaskedToken);
  SendUninstallEvent(token);
}

void ZsSingularManager::SendEventWithArgs(const std::string& eventName, const EventAttributes& attributes) {
  Log::Info("ZsSingularManager SendEventWithArgs :- {}", eventName);
  AttributionSdk::Current->SendEvent(eventName, attributes);
}

void ZsSingularManager::SendEvent(const std::string&) { AttributionSdk::Current->SendEvent("Test Event", {}); }

void ZsSingularManager::SendRevenue(const std::string& eventName, const std::string& currency, double amount) {
  AttributionSdk::Current->SendRevenue(eventName, currency, amount);
}

void ZsSingularManager::SetCustomUserId() { AttributionSdk::Current->SetCustomUserId(Device::Facts().uniqueId); }

void ZsSingularManager::SendUninstallEvent(const std::string& pushToken) {
  AttributionSdk::Current->SetUninstallToken(pushToken);
  Log::Info("ZsSingularManager Sending Uninstall Tracking");
}
