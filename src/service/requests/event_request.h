#pragma once

#include "engine/assets/value.h"
#include "service/requests/current_request.h"

namespace Zarvix {
struct QueryParam {
  std::string Key;
  ::Value Value;
};

// A call to the backend by its event key, for a player who is signed in.
class EventRequest {
 public:
  EventRequest& SetEventKey(std::string key) { return Set(eventKey, key); }
  EventRequest& SetEventBodyJSON(std::string body) { return Set(eventBody, body); }
  // They fill the path's placeholders.
  EventRequest& SetEventAttributes(std::vector<std::string> attributes) { return Set(eventsAttributes, attributes); }
  // Answered at once in place of sending anything.
  EventRequest& SetFakeResponse(std::string body) { return Set(fakeResponse, body); }
  EventRequest& SetCustomHeader(HttpFields headers) { return Set(customHeaders, headers); }
  // Throws for a repeated key.
  EventRequest& SetEventQueryParams(std::vector<QueryParam> params);
  // A map's keys are its own, so they are taken in its order as they stand.
  template <class Map>
    requires requires(const Map& map) { map.begin()->second; }
  EventRequest& SetEventQueryParams(const Map& params) {
    queryParams.clear();
    for (const auto& [key, value] : params) queryParams.push_back({key, value});
    return *this;
  }

  // Re-sends are the executor's business, whatever `retryCount` says.
  void Execute(ResponseCallback onResponse, int retryCount = 0, bool isWithAutherizationKey = true) const;
  // Signs in anew and tries again; if that fails, answers with the first failure.
  void Relogin(const Response& failure, ResponseCallback onResponse) const;

  static std::string GenerateQueryString(const std::vector<QueryParam>& params);

 private:
  template <class T>
  EventRequest& Set(T& field, T& value) {
    field = std::move(value);
    return *this;
  }

  std::string eventKey;
  std::string eventBody = "{}";
  std::vector<std::string> eventsAttributes;
  std::string fakeResponse;
  std::vector<QueryParam> queryParams;
  HttpFields customHeaders;
};
}  // namespace Zarvix
