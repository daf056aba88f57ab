/*
 * Connects a player through a Facebook access token, and fetches profiles. FacebookConnectRequest
 * registers while UserData holds no Facebook token and otherwise logs in with the stored user id,
 * without sending the token it was given. A registration stores the user id, the session token and
 * the Facebook token only once the answer has been read, so a failed or unreadable answer changes
 * none of them.
 */
#include "service/account/social_sign_in.h"

#include "service/account/guest_sign_in.h"
#include "service/account/user_data.h"
#include "service/requests/event_request.h"
#include "service/requests/request_handler.h"
#include "service/requests/server_events.h"

namespace Zarvix {
void FacebookRegistrationRequest::Execute(const std::string& accessToken, bool shouldLinkAccount,
                                          ResponseCallback onResponse) const {
  // The access token is copied, since the string behind the reference may be gone when the answer
  // arrives.
  const auto onAnswer = [accessToken, onResponse](const Response& answer) {
    if (!answer.Succeeded()) return Answer(onResponse, answer);
    const std::optional<SessionData> session = SessionData::From(answer);
    if (!session || session->id.empty()) return Answer(onResponse, Response::Unreadable());
    UserData::SetUserId(session->id);
    UserData::AuthKey() = session->token;
    UserData::FacebookAccessToken() = accessToken;
    Answer(onResponse, answer);
  };
  RequestHandler().ExecutePost(EventsKey::FacebookRegistration,
                               Json::Write(Value::Map({{"mode", "fb"}, {"token", accessToken}})), onAnswer,
                               shouldLinkAccount);
}

FacebookConnectRequest& FacebookConnectRequest::SetAccessToken(std::string token) {
  accessToken = std::move(token);
  return *this;
}

FacebookConnectRequest& FacebookConnectRequest::ShouldLinkAccount(bool link) {
  shouldLinkAccount = link;
  return *this;
}

void FacebookConnectRequest::Execute(ResponseCallback onResponse) const {
  if (accessToken.empty()) return Answer(onResponse, Response::BadRequest("Please check Access-Token"));
  // The Facebook token lives in memory only, so a new run starts with a registration even for a
  // player who connected in an earlier one.
  if (!UserData::IsFBAutherized())
    return FacebookRegistrationRequest().Execute(accessToken, shouldLinkAccount, onResponse);
  // Registration sets the user id together with the Facebook token, and UserData::Reset clears
  // both, so these methods do not lead here by themselves.
  if (!UserData::IsRegistered()) return Answer(onResponse, Response::BadRequest("Aisa to ho hi nahi shakta."));
  UserAuthenticationRequest().Execute([onResponse](const auto& login) { Answer(onResponse, login.response); });
}

UserProfileRequest& UserProfileRequest::SetOtherPlayerId(std::string id) {
  otherPlayerId = std::move(id);
  return *this;
}

UserProfileRequest& UserProfileRequest::ExcludeInventory() {
  shouldIncludeInventory = false;
  return *this;
}

void UserProfileRequest::Execute(ResponseCallback onResponse) const {
  EventRequest request;
  request.SetEventKey(EventsKey::UserProfile).SetEventQueryParams({{"with_inventory", shouldIncludeInventory}});
  // The header names whose profile is wanted, and is left out for the player's own.
  if (!otherPlayerId.empty()) request.SetCustomHeader({{"User-id", otherPlayerId}});
  request.Execute(std::move(onResponse));
}
}  // namespace Zarvix
