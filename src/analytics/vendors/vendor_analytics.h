#pragma once

#include "analytics/vendors/vendor_sdks.h"
#include "engine/scene/component.h"

// Starts the vendor's analytics, once the player has consented. No row reaches it before that has
// succeeded, and a start that fails is not tried again.
class ZsFirebaseManager : public Component {
 public:
  VendorAnalyticsSdk::DependencyStatus dependencyStatus = VendorAnalyticsSdk::DependencyStatus::Unavailable;
  bool firebaseInitialized = false;

  static Ref<ZsFirebaseManager> Instance();
  virtual void StartSdk() { StartRoutine(CheckDependencies()); }

  // Samples, to try the service by hand.
  void AnalyticsLogin();
  void AnalyticsProgress();
  void AnalyticsScore();
  void AnalyticsGroupJoin();
  void AnalyticsLevelUp();
  void ResetAnalyticsData();
  // The result is filled in when the answer comes.
  std::shared_ptr<std::optional<VendorAnalyticsSdk::InstanceIdAnswer>> DisplayAnalyticsInstanceId();
  void LogCaughtException();
  void WriteCustomLog(const std::string& s);
  void SetCustomKey(const std::string& key, const std::string& value);
  void SetUserID(const std::string& id);

  void OnCreate() override;
  void OnStart() override { StartSdk(); }

 private:
  Routine CheckDependencies();
  void OnDependenciesChecked(VendorAnalyticsSdk::DependencyStatus status);

  static inline Ref<ZsFirebaseManager> instance;
};

// Passes events to the vendor's analytics, every parameter as a text.
class FireBaseAnalytics : public Component {
 public:
  // Only a scene sets it.
  bool isFirebaseInitialized = false;

  static Ref<FireBaseAnalytics> Instance();

  // Sets a user property.
  void SendEvent(const std::string& name, const std::string& value);
  void SendEvent(const std::string& name, const OrderedMap<std::string, int>& parameters);
  void SendEvent(const std::string& name, const OrderedMap<std::string, std::string>& parameters);
  // A null value throws, and nothing is sent.
  void SendEvent(const std::string& name, const EventAttributes& parameters);

  // The game sends no push messages, so these only keep the token.
  virtual void OnMessageReceived(const Value& /*message*/) {}
  virtual void OnTokenReceived(const std::string& token);
  void ToggleTokenOnInit();
  void SubscribeAsyncWithTopic() { DebugLog("Subscribed to " + topic); }
  void UnSubscribeAsyncWithTopic() { DebugLog("Unsubscribed from " + topic); }
  void DebugLog(const std::string&) {}

  void OnCreate() override;
  void OnStart() override { ZsFirebaseManager::Instance()->StartSdk(); }
  void OnDestroy() override;

 private:
  static inline Ref<FireBaseAnalytics> instance;
  std::string topic = "PushEvent";
};
