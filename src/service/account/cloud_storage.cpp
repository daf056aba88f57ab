/*
 * Saves and loads values by key, with the preferences as the local copy and event requests as the
 * way to the server. A save writes locally before it sends, so the value is kept on the device
 * even if the server refuses it. Load reads the local copy alone, while LoadAsync asks the server
 * and refreshes that copy through SaveDataRequest. An empty key is answered with a bad request
 * before anything is read or written.
 */
#include "service/account/cloud_storage.h"

#include "service/kit.h"
#include "service/requests/event_request.h"

namespace Zarvix {
namespace {
Response MissingKey() { return Response::BadRequest("Please Check Key"); }
}  // namespace

SetStorageRequest& SetStorageRequest::SetJsonData(std::string body) {
  jsonData = std::move(body);
  return *this;
}

void SetStorageRequest::Execute(ResponseCallback onResponse) const {
  EventRequest()
      .SetEventKey("SetUserStateMultiple")
      .SetEventQueryParams({{"version", "latest"}})
      .SetEventBodyJSON(jsonData)
      .Execute(std::move(onResponse));
}

GetStorageRequest& GetStorageRequest::SetJsonData(std::string key) {
  jsonData = std::move(key);
  return *this;
}

void GetStorageRequest::Execute(ResponseCallback onResponse) const {
  EventRequest().SetEventKey("GetUserState").SetEventAttributes({jsonData}).Execute(std::move(onResponse));
}

SaveDataRequest& SaveDataRequest::SetDoNotSaveToServer(bool localOnly) {
  doNotSaveToServer = localOnly;
  return *this;
}

void SaveDataRequest::Save(ResponseCallback onResponse) const {
  if (key.empty()) return Answer(onResponse, MissingKey());
  if (value.IsNull()) return Answer(onResponse, Response::BadRequest("Please Check value"));
  const std::string json = Json::Write(value);
  Prefs::SetString(key, json);
  if (doNotSaveToServer) return Answer(onResponse, Response::Success());

  // The server is sent an object whose member is the key: key "level" with value 7 goes out as
  // {"level":7}, while the preferences hold just 7.
  const std::string body = Json::Write(Value::Map({{key, value}}));
  DebugLog(" SAVE DATA KEY " + TypeName(typeid(value)));
  DebugLog(" SAVE DATA " + MaskTokens(json));
  DebugLog(" SAVE DATA JSON" + MaskTokens(body));
  SetStorageRequest().SetJsonData(body).Execute([onResponse](const Response& answer) {
    DebugLogResponse("Set Respose ", answer);
    Answer(onResponse, answer);
  });
}

void LoadDataRequest::Load(ResponseCallback onResponse) const {
  if (key.empty()) return Answer(onResponse, MissingKey());
  const std::string stored = Prefs::GetString(key);
  const Response miss{true, "", "", Status{"No Data found in cache for this key", ResopnseCode::NO_DATA_FOUND}};
  // Saved values are JSON text, which is never empty, so an empty string here means that nothing
  // was saved.
  Answer(onResponse, stored.empty() ? miss : Response::Success(stored));
}

void LoadDataRequest::LoadAsync(ResponseCallback onResponse) const {
  if (key.empty()) return Answer(onResponse, MissingKey());
  // The key is copied into the callback, because this request may be gone by the time the server
  // answers.
  GetStorageRequest().SetJsonData(key).Execute([key = key, onResponse](const Response& answer) {
    if (!onResponse) return;
    // The local-only flag keeps what has just come from the server from being sent back to it.
    if (answer.Succeeded()) SaveDataRequest(key, answer.JsonData).SetDoNotSaveToServer(true).Save();
    onResponse(answer);
  });
}
}  // namespace Zarvix
