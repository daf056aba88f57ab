/*
 * Finds what the backend calls an event, and registers a push token. Each of the two event tables
 * is an asset looked up by name on every call, and a missing table gives null just as an unknown
 * key does. The push request goes out through RequestHandler like other posts.
 */
#include "service/requests/server_events.h"

#include "service/kit.h"
#include "service/requests/request_handler.h"
#include "service/zarvix_setting.h"

REGISTER(Zarvix::ServerEvent) { FIELDS(eventKey, eventPath, eventType); }
REGISTER(Zarvix::MappedEventData) { FIELDS(mappedEvents); }
REGISTER(Zarvix::CustomEventData) { FIELDS(customEvents); }

namespace Zarvix {
namespace {
// When a key is repeated the first entry wins. The result points into the vector itself, so it
// must not be kept across a change to the table, such as Clear.
const ServerEvent* FirstWithKey(const std::vector<ServerEvent>& events, const std::string& key) {
  const auto found = std::ranges::find(events, key, &ServerEvent::eventKey);
  return found == events.end() ? nullptr : &*found;
}
}  // namespace

std::string EventsKey::ServerTimeURL() {
  const std::string& host = ZarvixSetting::Instance().timeServiceHost;
  return host.empty() ? "" : host + "/v2/play/zarvo-admin/currentTime";
}

const ServerEvent* MappedEventData::GetMappedEvent(const std::string& eventKey) {
  return Instance() ? FirstWithKey(Instance()->mappedEvents, eventKey) : nullptr;
}

void MappedEventData::Clear() {
  if (Instance()) Instance()->mappedEvents.clear();
}

const ServerEvent* CustomEventData::GetCustomEvent(const std::string& eventKey) {
  return Instance() ? FirstWithKey(Instance()->customEvents, eventKey) : nullptr;
}

void CustomEventData::RefreshEvents() { Log::Info("WIP"); }

PushNotificationRegistrationRequest& PushNotificationRegistrationRequest::SetToken(std::string newToken) {
  token = std::move(newToken);
  return *this;
}

void PushNotificationRegistrationRequest::Execute(ResponseCallback onResponse) const {
  if (token.empty()) return Answer(onResponse, Response::BadRequest("Please check Token"));
  // Written through Json so that quotes or backslashes in the token are escaped.
  const std::string body = Json::Write(Value::Map({{"token", token}, {"carrier", "fcm"}}));
  // The false keeps the session header in the request.
  RequestHandler().ExecutePost(EventsKey::PushNotificationRegistration, body, std::move(onResponse), false);
}
}  // namespace Zarvix
