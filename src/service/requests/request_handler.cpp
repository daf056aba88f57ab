/*
 * Turns an event name or a full URL into a CurrentRequest and puts it on the executor's queue. The
 * Execute methods choose the verb, the address and the standard headers, and Queue assembles the
 * request from them. The secret and session values are read at the moment of the call. The
 * callback travels with the request, except where a bad URL is answered on the spot.
 */
#include "service/requests/request_handler.h"

#include "service/account/user_data.h"
#include "service/kit.h"
#include "service/requests/api_execution_manager.h"
#include "service/zarvix_manager.h"
#include "service/zarvix_setting.h"

namespace Zarvix {
namespace {
using Header = HttpFields::value_type;

Header Secret() { return {APIConstants::SecretKeyKey, ZarvixSetting::SecretKey()}; }
Header Session() { return {APIConstants::AutherizationKey, UserData::AuthKey()}; }
Header JsonContent() { return {APIConstants::ContentTypeKey, APIConstants::ContentTypeJson}; }

void Queue(EventType verb, std::string url, const HttpFields& headers, const HttpFields& customHeaders,
           std::string body, ResponseCallback onResponse) {
  const auto request = std::make_shared<CurrentRequest>(std::move(url), verb);
  request->AddHeaders(headers);
  request->AddHeaders(customHeaders);
  request->m_bodyData = std::move(body);
  request->OnResponse = std::move(onResponse);
  // Handed over last, with headers, body and callback in place, so a throw from AddHeaders comes
  // before the executor knows of the request.
  ZarvixManager::Instance()->ApiExeManager()->AddRequestToQueue(request, true);
}
}  // namespace

std::string RequestHandler::GetUrl(const std::string& eventName) const {
  // A custom URL replaces the whole address, and the event name is then ignored.
  return customURL.empty() ? JoinPath({ZarvixSetting::ServiceUrl(), eventName}) : customURL;
}

void RequestHandler::ExecuteGet(const std::string& eventName, ResponseCallback onResponse,
                                bool isWithAutherizationKey) const {
  HttpFields headers{Secret()};
  if (isWithAutherizationKey) headers.push_back(Session());
  headers.push_back(JsonContent());
  Queue(EventType::GET, GetUrl(eventName), headers, customHeaders, "", std::move(onResponse));
}

// The flag works the other way round from ExecuteGet's: true leaves the session header out here,
// while true puts it in there.
void RequestHandler::ExecutePost(const std::string& eventName, std::string bodyJSON, ResponseCallback onResponse,
                                 bool isUnAutherized) const {
  HttpFields headers{Secret(), JsonContent(), {"VALIDATE", "GOOGLE"}};
  if (!isUnAutherized) headers.push_back(Session());
  Queue(EventType::POST, GetUrl(eventName), headers, customHeaders, std::move(bodyJSON), std::move(onResponse));
}

void RequestHandler::ExecutePut(const std::string& eventName, std::string bodyJSON, ResponseCallback onResponse) const {
  Queue(EventType::PUT, GetUrl(eventName), {Secret(), Session(), JsonContent()}, customHeaders, std::move(bodyJSON),
        std::move(onResponse));
}

// Names the player by the user id header in place of the session one. The empty set stands where
// the others pass customHeaders, so headers from SetCustomHeader do not reach this request, though
// a custom URL still does.
void RequestHandler::ExecuteByUserId(const std::string& eventName, ResponseCallback onResponse) const {
  Queue(EventType::GET, GetUrl(eventName), {{APIConstants::UserKey, UserData::UserId()}, Secret(), JsonContent()}, {},
        "", std::move(onResponse));
}

void RequestHandler::ExecutePublicRequest(std::string url, ResponseCallback onResponse) const {
  Queue(EventType::GET, std::move(url), {}, {}, "", std::move(onResponse));
}

PublicEventRequest& PublicEventRequest::SetURL(std::string newUrl) {
  url = std::move(newUrl);
  return *this;
}

void PublicEventRequest::Execute(ResponseCallback onResponse, int) const {
  // Answered within this call, before it returns, and nothing is queued.
  if (url.empty()) return Answer(onResponse, Response::BadRequest("Not Valid URL. Please check URL."));
  RequestHandler().ExecutePublicRequest(url, std::move(onResponse));
}
}  // namespace Zarvix
