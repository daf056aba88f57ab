#include "service/requests/event_request.h"

#include "service/account/guest_sign_in.h"
#include "service/account/user_data.h"
#include "service/kit.h"
#include "service/requests/request_handler.h"
#include "service/requests/server_events.h"

namespace Zarvix {
namespace {
// Why a request cannot be built.
struct EventException {
  std::string Message;
};

// Even dots are escaped where they would otherwise climb the path.
std::string EscapeAttribute(const std::string& attribute) {
  return attribute == "." || attribute == ".." ? Text::Replace(attribute, ".", "%2E") : Http::Escape(attribute);
}

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& attributes) {
  std::string path;
  for (size_t open; (open = pattern.find('{')) != pattern.npos;) {
    if (attributes.empty()) throw EventException{"Not valid attributes"};
    const size_t close = pattern.find('}', open);
    const int index =
        close == pattern.npos ? -1 : Text::ParseInt(pattern.substr(open + 1, close - open - 1)).value_or(-1);
    if (!HasIndex(attributes, index)) throw EventException{"Please check attributes: a placeholder has no value."};
    path.append(pattern.substr(0, open)).append(EscapeAttribute(attributes[index]));
    pattern.remove_prefix(close + 1);
  }
  return path.append(pattern);
}

std::string TextOf(const Value& value) {
  if (value.kind == Value::Kind::Bool) return Text::Bool(value.AsBool());
  return value.IsText() || value.IsNull() ? value.text : Json::Write(value);
}
}  // namespace

EventRequest& EventRequest::SetEventQueryParams(std::vector<QueryParam> params) {
  for (const QueryParam& param : params) {
    if (std::ranges::count(params, param.Key, &QueryParam::Key) > 1) {
      throw std::invalid_argument("the query key " + param.Key + " is given twice");
    }
  }
  return Set(queryParams, params);
}

std::string EventRequest::GenerateQueryString(const std::vector<QueryParam>& params) {
  HttpFields fields;
  for (const QueryParam& param : params) fields.emplace_back(param.Key, TextOf(param.Value));
  return fields.empty() ? "" : "?" + Http::EncodeForm(fields);
}

void EventRequest::Execute(ResponseCallback onResponse, int, bool isWithAutherizationKey) const {
  if (!fakeResponse.empty()) {
    return Answer(onResponse,
                  Response{false, "Fake Success", fakeResponse, Status{"Fake Success", ResopnseCode::SUCCESS}});
  }

  const ServerEvent* event = MappedEventData::GetMappedEvent(eventKey);
  if (!event) event = CustomEventData::GetCustomEvent(eventKey);
  std::string path;
  try {
    if (!event) throw EventException{"No events defined. Please check eventkey value."};
    path = FillPlaceholders(event->eventPath, eventsAttributes) + GenerateQueryString(queryParams);
    if (!UserData::IsAutherized()) throw EventException{"Not Autherized User"};
    if (path.empty()) throw EventException{"Not Valid API. Please check EventKey."};
  } catch (const EventException& refusal) {
    return Answer(onResponse, Response::BadRequest(refusal.Message));
  }

  RequestHandler handler;
  handler.SetCustomHeader(customHeaders);
  switch (event->eventType) {
    case EventType::GET: return handler.ExecuteGet(path, std::move(onResponse), isWithAutherizationKey);
    case EventType::POST: return handler.ExecutePost(path, eventBody, std::move(onResponse), false);
    case EventType::PUT: return handler.ExecutePut(path, eventBody, std::move(onResponse));
  }
}

void EventRequest::Relogin(const Response& failure, ResponseCallback onResponse) const {
  DeviceAuthenticationRequest().Execute([request = *this, failure, onResponse](const Response& signIn) {
    if (signIn.HasError) return Answer(onResponse, failure);
    request.Execute(onResponse);
  });
}
}  // namespace Zarvix
