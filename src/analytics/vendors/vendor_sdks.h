#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/assets/value.h"
#include "engine/base/callback.h"
#include "engine/base/containers.h"

// What the game asks of the two outside services. These classes themselves do nothing, and they are
// what a desktop build has: a port derives from them and sets `Current`. Every answer and notice
// must arrive on the main thread.

using EventAttributes = OrderedMap<std::string, Value>;

// Stands in the log for a push token.
inline constexpr std::string_view kMaskedToken = "***";

// Analytics, push messages and crash reports.
class VendorAnalyticsSdk {
 public:
  enum class DependencyStatus { Available, Unavailable };

  struct InstanceIdAnswer {
    bool cancelled = false;
    std::optional<std::string> error;
    std::string id;
  };

  // The names that the service knows by itself.
  static constexpr const char* kSignUpMethodProperty = "sign_up_method";
  static constexpr const char* kLoginEvent = "login";
  static constexpr const char* kPostScoreEvent = "post_score";
  static constexpr const char* kJoinGroupEvent = "join_group";
  static constexpr const char* kLevelUpEvent = "level_up";
  static constexpr const char* kScoreParameter = "score";
  static constexpr const char* kGroupIdParameter = "group_id";
  static constexpr const char* kLevelParameter = "level";
  static constexpr const char* kCharacterParameter = "character";

  static VendorAnalyticsSdk* Current;

  Callback<const Value&> messageReceived;
  Callback<const std::string&> tokenReceived;
  bool registersTokenOnInit = true;

  virtual ~VendorAnalyticsSdk() = default;

  virtual void CheckDependencies(std::function<void(DependencyStatus)> /*onChecked*/) {}
  virtual void OpenDefaultApp() {}
  virtual void SetCollectionEnabled(bool /*enabled*/) {}
  virtual void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
  virtual void SetUserId(const std::string& /*id*/) {}
  virtual void SetSessionTimeout(std::chrono::minutes /*timeout*/) {}
  virtual void LogEvent(const std::string& /*name*/, const EventAttributes& /*parameters*/) {}
  virtual void ResetData() {}
  virtual void FetchInstanceId(std::function<void(const InstanceIdAnswer&)> /*onAnswer*/) {}

  virtual void ReportNonFatal(const std::exception& /*failure*/) {}
  virtual void AddToCrashLog(const std::string& /*line*/) {}
  virtual void SetCrashKey(const std::string& /*key*/, const std::string& /*value*/) {}
  virtual void SetCrashUserId(const std::string& /*id*/) {}
};

// Tells which advertisement an installation came from.
class AttributionSdk {
 public:
  struct LinkHandler {
    virtual ~LinkHandler() = default;
    virtual void OnSingularLinkResolved(const EventAttributes& linkParams) = 0;
  };

  static AttributionSdk* Current;

  virtual ~AttributionSdk() = default;

  virtual void RegisterForAdNetworks() {}
  virtual void Initialise(const std::string& /*apiKey*/, const std::string& /*apiSecret*/) {}
  virtual void SetLinkHandler(LinkHandler* /*handler*/) {}
  virtual void SendEvent(const std::string& /*name*/, const EventAttributes& /*attributes*/) {}
  virtual void SendRevenue(const std::string& /*name*/, const std::string& /*currency*/, double /*amount*/) {}
  virtual void SetCustomUserId(const std::string& /*id*/) {}
  virtual void SetUninstallToken(const std::string& /*pushToken*/) {}
};
