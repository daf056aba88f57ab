/*
 * Runs one HTTP exchange as a coroutine and turns whatever comes of it into a Response. The three
 * verbs differ only in the HttpRequest they build. Send then checks the connection, awaits the
 * call, lets Classify fill a Response and hands it first to NetworkVerifier and then to the
 * callback. With no connection the same path is followed with a failure made on the device, so the
 * caller is answered either way.
 */
#include "service/requests/request.h"

#include "service/kit.h"
#include "service/network/network_verifier.h"
#include "service/zarvix_setting.h"

namespace Zarvix {
namespace {
Response NoInternet() {
  DebugLog("No Internet");
  const bool slow = NetworkVerifier::GetCurrentStat() == NetworkVerifier::InternetStatStat::SLOW;
  Response response = Response::Failure(ResopnseCode::NO_INTERNET,
                                        slow ? "Very Poor Internete Connection Detected" : "No Internet Available");
  // The code is NO_INTERNET in both cases, so code_str is what tells a slow connection ("1") from
  // a missing one ("0").
  response.status->code_str = slow ? "1" : "0";
  return response;
}

void DebugLogRequest(const HttpRequest& web) {
  if (web.method == "PUT") {
    DebugLog("< color = green >< b > API bodyData " + MaskTokens(web.body) + "</b></color>");
    DebugLog(fmt::format("<color=green><b>webRequest.timeout {}</b></color>", web.timeoutSeconds));
  }
  if (web.method != "POST") return;
  for (const auto& [name, value] : web.headers) {
    const std::string lower = Text::Lower(name);
    // Compared in lower case because HTTP header names ignore case.
    const bool secret = lower == "authorization" || Text::Contains(lower, "key") || Text::Contains(lower, "token");
    DebugLog(fmt::format("key {} value {}", name, secret ? "***" : value));
  }
}

Response Classify(const HttpResponse& web) {
  ResponseHandler handler;
  if (!web.isNetworkError) {
    DebugLog("OnResponse Success " + MaskTokens(web.body));
    RecordEnvelope(web, handler);
    return handler.response;
  }
  // Has to run before the test below, which reads the code it leaves in the handler.
  RecordNetworkError(web, handler);
  if (handler.response.Code() != ResopnseCode::TIME_OUT) {
    DebugLog("OnResponse FAIL " + MaskTokens(web.body));
    DebugLog(fmt::format("OnResponse FAIL {}", web.status));
  }
  return handler.response;
}

// Takes its arguments by value so that they live in the coroutine's frame. A reference could
// dangle once the caller has returned and the routine is still waiting on the call.
Routine Send(HttpRequest web, ResponseCallback onResponse) {
  DebugLog("API EXEC " + web.url);
  Response response;
  if (ZarvixSetting::Instance().dummyDisableInternetStat || !NetworkVerifier::IsInternetAvailable()) {
    response = NoInternet();
  } else {
    web.timeoutSeconds = static_cast<float>(ZarvixSetting::Instance().TimeOut);
    DebugLogRequest(web);
    const HttpCall call = Http::Send(web);
    co_await call;
    response = Classify(call.Response());
  }

  // The verifier hears of failures made on the device too, and before the caller does.
  if (response.status) NetworkVerifier::NotifyOnResponse(*response.status);
  if (!onResponse) co_return;
  DebugLog("API EXEC Res " + MaskTokens(response.JsonData));
  onResponse(response);
}
}  // namespace

Routine Request::ExecuteGetRequest(std::string url, HttpFields headers, ResponseCallback onResponse) {
  return Send({"GET", std::move(url), std::move(headers)}, std::move(onResponse));
}

Routine Request::ExecutePutRequest(std::string url, HttpFields headers, std::string body, ResponseCallback onResponse) {
  return Send({"PUT", std::move(url), std::move(headers), std::move(body)}, std::move(onResponse));
}

Routine Request::ExecutePostRequest(std::string url, HttpFields headers, std::string body,
                                    ResponseCallback onResponse) {
  return Send({"POST", std::move(url), std::move(headers), std::move(body)}, std::move(onResponse));
}
}  // namespace Zarvix
