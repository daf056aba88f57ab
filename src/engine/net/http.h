#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HttpFields headers;
  std::string body;
  // 0 waits as long as the connection lasts.
  float timeoutSeconds = 0;
};

struct HttpResponse {
  // 0 when no answer came.
  int status = 0;
  // The exchange itself failed: no route, a time-out, a dropped connection, a bad certificate.
  bool isNetworkError = false;
  // The server answered with 400 or above.
  bool isHttpError = false;
  std::string error;
  std::string body;

  bool Failed() const { return isNetworkError || isHttpError; }
};

// A request under way. A routine can `co_await` it; dropping it does not cancel it.
class HttpCall {
 public:
  struct State;
  explicit HttpCall(std::shared_ptr<State> state) : state(std::move(state)) {}

  bool IsDone() const;
  const HttpResponse& Response() const;
  Wait operator co_await() const;

 private:
  std::shared_ptr<State> state;
};

// Web requests that never hold up a frame. Only http and https are spoken, with TLS verified.
namespace Http {
// `onDone` runs exactly once, in a later frame, unless the game quits first.
HttpCall Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone = nullptr);
// Percent-encodes all but letters, digits and "-._~".
std::string Escape(std::string_view text);
// The body of a URL-encoded form.
std::string EncodeForm(const HttpFields& fields);
int PendingCount();
// Whether the address is spoken without TLS, as the transfer reads it: schemes ignore case, and an
// address it cannot read counts as TLS, so that nothing is relaxed on a guess.
bool IsInTheClear(const std::string& url);

void Poll();
void Shutdown();
}  // namespace Http
