#pragma once

#include "analytics/vendors/vendor_sdks.h"
#include "engine/scene/component.h"

// The game's account with the attribution service. It sits beside the manager.
class AttributionSdkSettings : public Component {
 public:
  std::string apiKey;
  std::string apiSecret;
};

// Starts the attribution service, once the player has consented, and tells it of launches, tutorial
// steps and the push token by which it notices an uninstall.
class ZsSingularManager : public Component, public AttributionSdk::LinkHandler {
 public:
  bool isSingularInitailzed = false;

  static Ref<ZsSingularManager> Instance();

  void InitSDK();
  void SendEventWithArgs(const std::string& eventName, const EventAttributes& attributes);
  // Whatever the name, this sends a test event.
  void SendEvent(const std::string& eventName);
  void SendRevenue(const std::string& eventName, const std::string& currency, double amount);
  void SetCustomUserId();
  void SendUninstallEvent(const std::string& pushToken);
  // No link leads anywhere in the game.
  void OnSingularLinkResolved(const EventAttributes& /*linkParams*/) override {}

  void OnCreate() override;
  void OnStart() override { StartRoutine(StartAfterConsent()); }
  void OnDestroy() override;

 private:
  Routine StartAfterConsent();
  Routine FirebaseOnTokenReceived();
  void OnTokenReceived(const std::string& token);

  static inline Ref<ZsSingularManager> instance;
};
