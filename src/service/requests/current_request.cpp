#include "service/requests/current_request.h"

#include "service/kit.h"

REGISTER_ENUM(Zarvix::EventType, GET, POST, PUT);

namespace Zarvix {
void CurrentRequest::AddHeaders(const HttpFields& headers) {
  for (const auto& header : headers) {
    if (std::ranges::count(m_headerData, header.first, &HttpFields::value_type::first)) {
      throw std::invalid_argument("the header " + header.first + " is given twice");
    }
    m_headerData.push_back(header);
  }
}

HttpRequest CurrentRequest::ToWebRequest(int timeoutSeconds) const {
  return {EnumName(m_eventType), m_url, m_headerData, m_bodyData, static_cast<float>(timeoutSeconds)};
}

void CurrentRequest::InvokeResponce() const {
  const Response& response = m_responseHandler.response;
  const std::string timed = fmt::format("{} @Time: {}", m_url, Text::Number(m_completedTime));
  DebugLog(response.Succeeded() ? "API SUCCESS: " + timed
                                : fmt::format("API FAIL: {} @ Attempt: {}", timed, m_attempt));
  Answer(OnResponse, response);
}

void RecordNetworkError(const HttpResponse& web, ResponseHandler& handler) {
  const bool timedOut = web.status == 0 && web.error == "Request timeout";
  const std::string message = timedOut ? "Request TimeOut" : web.error;
  handler.SetError(true, message);
  handler.SetStatus(Status{message, timedOut ? ResopnseCode::TIME_OUT : web.status});
}

bool RecordEnvelope(const HttpResponse& web, ResponseHandler& handler) {
  const std::optional<BaseResponseData> envelope = ReadRecord<BaseResponseData>(web.body);
  handler.SetData(web.body);
  handler.SetStatus(envelope ? envelope->status : Status{web.error, web.status});
  return envelope.has_value();
}
}  // namespace Zarvix
