#pragma once

#include "engine/assets/asset.h"
#include "service/requests/current_request.h"

namespace Zarvix {
// The paths that are fixed rather than mapped.
namespace EventsKey {
inline constexpr const char* DeviceRegistration = "profile/register";
inline constexpr const char* UserAuthentication = "profile/login";
inline constexpr const char* MasterConfig = "common/get/config";
inline constexpr const char* FacebookRegistration = "profile/register";
inline constexpr const char* PushNotificationRegistration = "notification/register";
inline constexpr const char* UserProfile = "GetProfile";
// Empty while no time service is set.
std::string ServerTimeURL();
}  // namespace EventsKey

// What the backend calls the thing that the game knows by a key.
struct ServerEvent {
  std::string eventKey;
  // May hold {0}, {1}, ... for a request's attributes.
  std::string eventPath;
  EventType eventType = EventType::GET;
};

struct FakeServerEvent {
  std::string eventKey;
  std::string eventPath;
};

// Searched first.
class MappedEventData : public Asset {
 public:
  static constexpr const char* assetsName = "MappedEventData";

  std::vector<ServerEvent> mappedEvents;

  static MappedEventData* Instance() { return Assets::Find<MappedEventData>(assetsName); }
  static const ServerEvent* GetMappedEvent(const std::string& eventKey);
  static void Clear();
  static void RefreshEvents() {}
};

// Searched second.
class CustomEventData : public Asset {
 public:
  static constexpr const char* assetsName = "Zarvix/CustomEventData";

  std::vector<ServerEvent> customEvents;

  static CustomEventData* Instance() { return Assets::Find<CustomEventData>(assetsName); }
  static const ServerEvent* GetCustomEvent(const std::string& eventKey);
  static void RefreshEvents();
};

// Tells the backend where push messages reach this device.
class PushNotificationRegistrationRequest {
 public:
  PushNotificationRegistrationRequest& SetToken(std::string newToken);
  void Execute(ResponseCallback onResponse) const;

 private:
  std::string token;
};
using PushNotificationRegistrationResponse = Response;
}  // namespace Zarvix
