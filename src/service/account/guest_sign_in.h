#pragma once

#include "engine/base/date_time.h"
#include "service/requests/response.h"

namespace Zarvix {
// The last answer of a sign-in, without its data.
using AuthenticationResponse = Response;

// The `data` of a registration's or a login's answer.
struct SessionData {
  // Nothing unless the answer holds a session token.
  static std::optional<SessionData> From(const Response& response);

  std::string id;
  std::string token;
  std::optional<DateTime> current_time;
};

// Makes a guest account for this device. Whatever identity there was is dropped first.
class DeviceRegistrationRequest {
 public:
  struct DeviceRegistrationResponse : Response {
    std::optional<SessionData> data;
  };

  // Sent in place of the device's identifier.
  DeviceRegistrationRequest& SetDummyUser(std::string userId);
  void Execute(std::function<void(const DeviceRegistrationResponse&)> onResponse) const;

 private:
  std::string dummyUserId;
};

// Logs in with the stored user id.
class UserAuthenticationRequest {
 public:
  struct UserAuthResponse : BaseResponseData {
    std::optional<SessionData> data;
    Response response;
  };

  void Execute(std::function<void(const UserAuthResponse&)> onResponse) const;
};

// Signs a guest in: registers when no user id is stored, and logs in otherwise. When the server
// says that it should have been the other, it switches, once each way.
class DeviceAuthenticationRequest {
 public:
  DeviceAuthenticationRequest& SetDummyUser(std::string userId);
  void Execute(ResponseCallback onResponse) const;

 private:
  void Register(ResponseCallback onResponse, int switchesLeft) const;
  void LogIn(ResponseCallback onResponse, int switchesLeft) const;

  std::string dummyUserId;
};
}  // namespace Zarvix
