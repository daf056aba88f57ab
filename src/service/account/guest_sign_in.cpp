/*
 * Gets a guest a session token, either by registering the device or by logging in with the stored
 * user id. DeviceAuthenticationRequest picks one of the two, and its Register and LogIn call each
 * other when the server's code says that the other was due. Both lower requests read the answer
 * through SessionData::From and, on success, pass the session to BeginSession, which sets the
 * token and the kit's clock.
 */
#include "service/account/guest_sign_in.h"

#include "service/account/user_data.h"
#include "service/config/game_data.h"
#include "service/kit.h"
#include "service/requests/request_handler.h"
#include "service/requests/server_events.h"
#include "service/zarvix_setting.h"

namespace {
struct SessionAnswer {
  std::optional<Zarvix::SessionData> data;
};
}  // namespace

REGISTER(SessionAnswer) { FIELDS(data); }
REGISTER(Zarvix::SessionData) { FIELDS(id, token, current_time); }

namespace Zarvix {
namespace {
// Two switches allow at most three requests, such as register, log in, register. The count keeps a
// server that gives contradictory answers from sending the two methods round for ever.
constexpr int kSwitchesAllowed = 2;

void BeginSession(const SessionData& session) {
  UserData::AuthKey() = session.token;
  // An answer without a time falls back on the device's own UTC clock.
  GameData::Instance()->SetServerTime(session.current_time.value_or(Clock::UtcNow()));
}
}  // namespace

std::optional<SessionData> SessionData::From(const Response& response) {
  const std::optional<SessionAnswer> answer = ReadRecord<SessionAnswer>(response.JsonData);
  return answer && answer->data && !answer->data->token.empty() ? answer->data : std::nullopt;
}

DeviceRegistrationRequest& DeviceRegistrationRequest::SetDummyUser(std::string userId) {
  dummyUserId = std::move(userId);
  return *this;
}

void DeviceRegistrationRequest::Execute(std::function<void(const DeviceRegistrationResponse&)> onResponse) const {
  // The old id and tokens go before the request is sent, so a registration that fails leaves the
  // player without an identity, unless the server names an existing user below.
  UserData::Reset();
  const std::string& device = dummyUserId.empty() ? Device::Facts().uniqueId : dummyUserId;
  const auto onAnswer = [onResponse](const Response& answer) {
    // When the user exists already, the server's extra_data is stored as the user id. This has to
    // happen before the callback runs, because Register then goes on to LogIn, which depends on
    // the stored id.
    if (answer.Code() == ResopnseCode::ERR_USER_EXISTS) UserData::SetUserId(answer.status->extra_data);
    if (!answer.Succeeded()) return Answer(onResponse, DeviceRegistrationResponse{answer});

    const std::optional<SessionData> session = SessionData::From(answer);
    // A registration must bring an id as well as a token, since later logins rely on it. A login
    // already has its id and needs only the token.
    if (!session || session->id.empty()) return Answer(onResponse, DeviceRegistrationResponse{Response::Unreadable()});
    UserData::SetUserId(session->id);
    BeginSession(*session);
    ZarvixSetting::Instance().IsFreshlaunch = true;
    Answer(onResponse, DeviceRegistrationResponse{answer, session});
  };
  RequestHandler().ExecutePost(EventsKey::DeviceRegistration,
                               Json::Write(Value::Map({{"mode", "guest"}, {"device", device}})), onAnswer, false);
}

void UserAuthenticationRequest::Execute(std::function<void(const UserAuthResponse&)> onResponse) const {
  RequestHandler().ExecuteByUserId(EventsKey::UserAuthentication, [onResponse](const Response& answer) {
    if (!answer.Succeeded()) return Answer(onResponse, UserAuthResponse{{}, {}, answer});
    const std::optional<SessionData> session = SessionData::From(answer);
    if (!session) return Answer(onResponse, UserAuthResponse{{}, {}, Response::Unreadable()});
    BeginSession(*session);
    Answer(onResponse, UserAuthResponse{{answer.status}, session, answer});
  });
}

DeviceAuthenticationRequest& DeviceAuthenticationRequest::SetDummyUser(std::string userId) {
  dummyUserId = std::move(userId);
  return *this;
}

void DeviceAuthenticationRequest::Execute(ResponseCallback onResponse) const {
  if (UserData::UserId().empty()) return Register(std::move(onResponse), kSwitchesAllowed);
  LogIn(std::move(onResponse), kSwitchesAllowed);
}

void DeviceAuthenticationRequest::Register(ResponseCallback onResponse, int switchesLeft) const {
  // The whole request is copied into the callback, so that dummyUserId is still there for another
  // registration even if the caller's object is gone when the answer comes.
  DeviceRegistrationRequest().SetDummyUser(dummyUserId).Execute([=, *this](const Response& result) {
    if (result.Code() == ResopnseCode::ERR_USER_EXISTS && switchesLeft > 0) return LogIn(onResponse, switchesLeft - 1);
    Answer(onResponse, result.WithoutData());
  });
}

void DeviceAuthenticationRequest::LogIn(ResponseCallback onResponse, int switchesLeft) const {
  UserAuthenticationRequest().Execute([=, *this](const UserAuthenticationRequest::UserAuthResponse& login) {
    const Response& result = login.response;
    // Registering also drops the id that found no profile, as DeviceRegistrationRequest resets
    // UserData before it sends. With no switches left, the error goes to the caller instead.
    if (result.Code() == ResopnseCode::ERR_NO_PROFILE && switchesLeft > 0)
      return Register(onResponse, switchesLeft - 1);
    Answer(onResponse, result.WithoutData());
  });
}
}  // namespace Zarvix
