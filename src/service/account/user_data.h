#pragma once

#include "engine/assets/asset.h"

namespace Zarvix {
// Who the backend takes this player to be. Only the user id outlasts the run; tokens are never stored.
class UserData : public Asset {
 public:
  static constexpr const char* USER_ID_PREF_KEY = "zarvix_user_id";

  // As last set in this run.
  std::string userId;

  // As stored.
  static std::string UserId();
  static void SetUserId(const std::string& id);
  static std::string& AuthKey() { return Instance().authKey; }
  static std::string& FacebookAccessToken() { return Instance().facebookAccessToken; }
  static void Reset();

  static bool IsRegistered() { return !Instance().userId.empty(); }
  static bool IsAutherized() { return !UserId().empty() && !AuthKey().empty(); }
  static bool IsFBAutherized() { return !FacebookAccessToken().empty(); }

 private:
  static UserData& Instance() { return Assets::Get<UserData>("Zarvix/UserData"); }

  std::string authKey;
  std::string facebookAccessToken;
};
}  // namespace Zarvix
