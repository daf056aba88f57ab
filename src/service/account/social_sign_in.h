#pragma once

#include "service/requests/response.h"

namespace Zarvix {
// Makes an account from a social network's access token.
class FacebookRegistrationRequest {
 public:
  void Execute(const std::string& accessToken, bool shouldLinkAccount, ResponseCallback onResponse) const;
};

// Registers a social login, or logs in when this run has connected it already.
class FacebookConnectRequest {
 public:
  FacebookConnectRequest& SetAccessToken(std::string token);
  FacebookConnectRequest& ShouldLinkAccount(bool link);
  void Execute(ResponseCallback onResponse) const;

 private:
  std::string accessToken;
  bool shouldLinkAccount = true;
};

// Fetches the player's profile, or another player's.
class UserProfileRequest {
 public:
  UserProfileRequest& SetOtherPlayerId(std::string id);
  UserProfileRequest& ExcludeInventory();
  void Execute(ResponseCallback onResponse) const;

 private:
  std::string otherPlayerId;
  bool shouldIncludeInventory = true;
};
}  // namespace Zarvix
