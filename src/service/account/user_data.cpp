/*
 * Keeps the user id in the preferences and in memory together: SetUserId writes both, and Reset
 * clears both along with the two tokens.
 */
#include "service/account/user_data.h"

#include "engine/engine.h"

REGISTER(Zarvix::UserData) { FIELDS(userId); }

namespace Zarvix {
std::string UserData::UserId() { return Prefs::GetString(USER_ID_PREF_KEY); }

void UserData::SetUserId(const std::string& id) {
  Prefs::SetString(USER_ID_PREF_KEY, id);
  Instance().userId = id;
}

void UserData::Reset() {
  Prefs::Delete(USER_ID_PREF_KEY);
  Instance().userId.clear();
  AuthKey().clear();
  FacebookAccessToken().clear();
}
}  // namespace Zarvix
