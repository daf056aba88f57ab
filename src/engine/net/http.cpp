#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/base/log.h"

struct HttpCall::State {
  ~State() { curl_slist_free_all(headers); }

  HttpRequest request;
  HttpResponse response;
  std::function<void(const HttpResponse&)> onDone;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  bool done = false;
};

namespace {
constexpr long kMaxRedirects = 5;
constexpr size_t kMaxBodyBytes = 256 << 20;

CURLM* multi = nullptr;
std::vector<std::shared_ptr<HttpCall::State>> pending;

size_t AppendToBody(char* data, size_t, size_t count, std::string* body) {
  if (body->size() + count > kMaxBodyBytes) return 0;
  body->append(data, count);
  return count;
}

void Configure(HttpCall::State& call) {
  const HttpRequest& request = call.request;
  CURL* easy = call.easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  // The library would silently repeat a request whose reused connection drops.
  curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &call.response.body);
  if (request.method == "GET") {
    // Headers may carry keys, which must not follow a redirect to another host.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long{request.headers.empty()});
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // What was asked for over TLS is not taken back in the clear.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, Http::IsInTheClear(request.url) ? "http,https" : "https");
  } else {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
  }

  call.headers = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : request.headers) {
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    call.headers = curl_slist_append(call.headers, line.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, call.headers);
}

void Release(HttpCall::State& call) {
  curl_multi_remove_handle(multi, call.easy);
  curl_easy_cleanup(std::exchange(call.easy, nullptr));
}

void Finish(HttpCall::State& call, CURLcode result) {
  long status = 0;
  curl_easy_getinfo(call.easy, CURLINFO_RESPONSE_CODE, &status);
  Release(call);

  HttpResponse& response = call.response;
  response.isNetworkError = result != CURLE_OK;
  response.status = response.isNetworkError ? 0 : static_cast<int>(status);
  response.isHttpError = response.status >= 400;
  if (response.isNetworkError) response.error = curl_easy_strerror(result);
  if (result == CURLE_OPERATION_TIMEDOUT) response.error = "Request timeout";
  if (response.isHttpError) response.error = fmt::format("HTTP/1.1 {}", status);
  call.done = true;
  try {
    if (call.onDone) std::exchange(call.onDone, nullptr)(response);
  } catch (const std::exception& fault) {
    Faults::Report("the answer to a web request", fault);
  }
}
}  // namespace

bool HttpCall::IsDone() const { return state->done; }
const HttpResponse& HttpCall::Response() const { return state->response; }

Wait HttpCall::operator co_await() const {
  return Until([*this] { return IsDone(); });
}

HttpCall Http::Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
  if (!multi) multi = curl_multi_init();
  const auto call = std::make_shared<HttpCall::State>();
  call->request = std::move(request);
  call->onDone = std::move(onDone);
  call->easy = curl_easy_init();
  Configure(*call);
  curl_multi_add_handle(multi, call->easy);
  pending.push_back(call);
  return HttpCall(call);
}

std::string Http::Escape(std::string_view text) {
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char c : text) {
    const bool plain = kUnreserved.find(c) != kUnreserved.npos;
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

std::string Http::EncodeForm(const HttpFields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
  return body;
}

int Http::PendingCount() { return static_cast<int>(pending.size()); }

bool Http::IsInTheClear(const std::string& url) {
  CURLU* parsed = curl_url();
  char* scheme = nullptr;
  const bool read =
      curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK;
  // The library hands the scheme back in lower case.
  const bool clear = read && std::string_view(scheme) == "http";
  curl_free(scheme);
  curl_url_cleanup(parsed);
  return clear;
}

void Http::Poll() {
  if (pending.empty()) return;
  int unused = 0;
  curl_multi_perform(multi, &unused);
  while (const CURLMsg* message = curl_multi_info_read(multi, &unused)) {
    const auto found = std::ranges::find(pending, message->easy_handle, &HttpCall::State::easy);
    const std::shared_ptr<HttpCall::State> call = *found;
    pending.erase(found);
    Finish(*call, message->data.result);
  }
}

void Http::Shutdown() {
  for (const auto& call : std::exchange(pending, {})) Release(*call);
  if (multi) curl_multi_cleanup(std::exchange(multi, nullptr));
}
