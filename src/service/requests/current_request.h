#pragma once

#include "engine/net/http.h"
#include "service/requests/response.h"

namespace Zarvix {
enum class EventType { GET = 0, POST = 1, PUT = 2 };

namespace APIConstants {
inline constexpr const char* ContentTypeKey = "Content-Type";
inline constexpr const char* SecretKeyKey = "secret-key";
inline constexpr const char* AutherizationKey = "Authorization";
inline constexpr const char* UserKey = "User";
inline constexpr const char* ContentTypeJson = "application/json";
}  // namespace APIConstants

// A request from the moment it is queued until its caller has been answered.
struct CurrentRequest {
  CurrentRequest(std::string url, EventType type) : m_eventType(type), m_url(std::move(url)) {}

  // Throws for a header that is there already.
  void AddHeaders(const HttpFields& headers);
  HttpRequest ToWebRequest(int timeoutSeconds) const;
  void InvokeResponce() const;

  // The executor's slot that holds it.
  int m_id = -1;
  int m_attempt = 0;
  float m_retryDelay = 0;
  // Real seconds that the last send took.
  float m_completedTime = 0;
  EventType m_eventType;
  std::string m_url;
  std::string m_bodyData;
  HttpFields m_headerData;
  ResponseHandler m_responseHandler;
  ResponseCallback OnResponse;
};

// Records a send that got no answer at all.
void RecordNetworkError(const HttpResponse& web, ResponseHandler& handler);
// Keeps the body and takes its envelope's status; false when the body is no envelope.
bool RecordEnvelope(const HttpResponse& web, ResponseHandler& handler);
}  // namespace Zarvix
