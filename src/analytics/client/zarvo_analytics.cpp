/*
 * Builds the session form and the event forms, posts them and follows each answer. StartSession
 * and LogEvent both go through SendForm, which gives the post a key and hands it to the consent
 * queue. From there SendWWWRequest sends it and WaitForRequest deals with the answer. A first
 * attempt sits in `unanswered` until it is answered, and is filed if it fails or if the game quits
 * first. A post resent from a file skips the queue and that list, and leaves its file only once it
 * is delivered.
 */
#include "analytics/client/zarvo_analytics.h"

#include "analytics/client/zarvo_analytics_setting.h"
#include "engine/base/process_state.h"
#include "service/kit.h"
#include "service/zarvix_manager.h"

REGISTER(Zarvix::ZarvoAnalytics) {}

namespace Zarvix {
namespace {
constexpr float kSessionDelaySeconds = 5;
constexpr int kParamCount = 20;

// Made from the clock when it is first asked for.
std::string sessionId;
[[maybe_unused]] const bool kKept = ProcessState::Keep(sessionId);

void DebugError(std::string_view line) {
  if (ZarvoLog::IsDubuggingOn) Log::Error(line);
}

std::string TimeStamp() {
  const DateTime::Parts now = Clock::LocalNow().Split();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour, now.minute,
                     now.second);
}

HttpFields SessionForm(const std::string& osVersion) {
  const DeviceFacts& device = Device::Facts();
  return {
      {"time_stamp", TimeStamp()},
      {"device_id", device.uniqueId},
      {"session_id", ZarvoAnalytics::UniqueAnalyticssessionId()},
      {"user_code", "undefined"},
      {"city", "Removed Facility"},
      {"country", "Removed Facility"},
      {"make_model", device.model},
      {"os", device.platform},
      {"language", device.language},
      {"os_version", osVersion},
      {"game_id", device.packageId},
      {"game_version", device.version},
      {"source_of_acquisition", ""},
  };
}

HttpFields EventForm(const std::vector<std::string>& parameters) {
  const DeviceFacts& device = Device::Facts();
  HttpFields form = {
      {"event_name", parameters.at(0)},
      {"time_stamp", TimeStamp()},
      {"device_id", device.uniqueId},
      {"session_id", ZarvoAnalytics::UniqueAnalyticssessionId()},
      {"user_code", "23"},
      {"game_id", device.packageId},
      {"game_version", device.version},
  };
  // A row with fewer than 21 texts makes at() throw, and LogEvent then sends nothing. Texts after
  // index 20 are not sent.
  for (int i = 1; i <= kParamCount; ++i) form.emplace_back(fmt::format("param{}", i), parameters.at(i));
  form.emplace_back("advid", ZarvixManager::Instance()->advertisingId);
  return form;
}

ZarvoAnalytics::Result Summarise(const HttpFields& form) {
  std::string message;
  Value json = Value::Map();
  for (const auto& [name, value] : form) {
    message += fmt::format("[{} : {}]  ", name, value);
    json.Set(name, value);
  }
  return {.message = message, .json = Json::Write(json)};
}
}  // namespace

Ref<ZarvoAnalytics> ZarvoAnalytics::Instance() { return FindOrCreate(instance, "ZarvoAnalytics"); }

// Made once and then reused, so that all forms of a run share it. 7:08:09 on 5 March 2024 in UTC
// gives "20240305070809", while the forms' time stamps are in local time.
const std::string& ZarvoAnalytics::UniqueAnalyticssessionId() {
  if (sessionId.empty()) {
    const DateTime::Parts now = Clock::UtcNow().Split();
    sessionId =
        fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", now.year, now.month, now.day, now.hour, now.minute, now.second);
  }
  return sessionId;
}

void ZarvoAnalytics::OnCreate() {
  KeepIfFirst(instance, this);
  // "Android 13 (TQ1A)" becomes "Android 13 " here and "Android 13" below. A text without brackets
  // loses its last character as well.
  osVersion = RemoveBetween(Device::Facts().operatingSystem, '(', ')');
  // Meant for the blank before a build number, but the server knows the clipped texts.
  if (!osVersion.empty()) osVersion.pop_back();
  DebugLog(Files::DataFolder().string());
}

// Events do not wait for the session: one logged during the delay may go out before the session
// form.
void ZarvoAnalytics::OnStart() {
  InitAnalytic(kSessionDelaySeconds);
  CheckForOfflineEntry();
}

// Quitting cuts off whatever a slow server has not answered, so those posts have failed too.
void ZarvoAnalytics::OnQuit() {
  // The list is emptied as it is read, so no post is filed twice from here.
  for (const Post& post : std::exchange(unanswered, {})) SaveOffLineAnalytic(post);
}

// The search resumes at `from`, because the erase has moved the rest of the text there:
// "a(b)c(d)e" becomes "ac(d)e", then "ace". A `begin` with no `end` after it stays, with all that
// follows.
std::string ZarvoAnalytics::RemoveBetween(std::string s, char begin, char end) {
  for (size_t from = s.find(begin); from != s.npos; from = s.find(begin, from)) {
    const size_t to = s.find(end, from + 1);
    if (to == s.npos) break;
    s.erase(from, to - from + 1);
  }
  return s;
}

Routine ZarvoAnalytics::StartSession(float delayInSeconds) {
  co_await Seconds(delayInSeconds);
  sessionStatus = SESSION_CREATION_STATUS::NONE;
  SendForm(WebRequestType::SESSION, SessionForm(osVersion));
}

// An exception from `onComplete` is caught here too, and the event is then not sent.
void ZarvoAnalytics::LogEvent(const std::vector<std::string>& parameters,
                              const std::function<void(const Result&)>& onComplete) {
  try {
    const HttpFields form = EventForm(parameters);
    if (onComplete) onComplete(Summarise(form));
    SendForm(WebRequestType::EVENT, form);
  } catch (const std::exception& failure) {
    DebugError(failure.what());
  }
}

void ZarvoAnalytics::SendForm(WebRequestType webRequestType, const HttpFields& form) {
  // The form is already encoded, so a post that is held or filed keeps the time stamp of its
  // event. The new key is how `unanswered` and the offline files find this post again.
  const Post post{
      NewGuid(), webRequestType, Http::EncodeForm(form), {{"Content-Type", "application/x-www-form-urlencoded"}}};
  untilConsent.Run([this, post] { SendWWWRequest(post, false); });
}

void ZarvoAnalytics::SendWWWRequest(const Post& post, bool isOfflineRequest_) {
  const std::string& url = post.webRequestType == WebRequestType::EVENT ? ZarvoAnalyticsSetting::EventURL()
                                                                        : ZarvoAnalyticsSetting::SessionURL();
  // Without an address the post is neither sent nor filed, and one that came from a file stays
  // there.
  if (url.empty()) return;

  HttpFields headers(post.headers.begin(), post.headers.end());
  headers.emplace_back("Authorization", ZarvoAnalyticsSetting::Key());
  const HttpCall call = Http::Send({.method = "POST",
                                    .url = url,
                                    .headers = headers,
                                    .body = post.formData,
                                    .timeoutSeconds = ZarvoAnalyticsSetting::Instance().requestTimeoutSeconds});
  DebugLog("ZarvoAnalytics API CAll" + url);
  // A resent post is still in its file, so listing it here would make OnQuit file it a second
  // time.
  if (!isOfflineRequest_) unanswered.push_back(post);
  StartRoutine(WaitForRequest(call, post, isOfflineRequest_));
}

// The post is taken by value because the routine outlives the caller's copy, which may belong to a
// list just loaded from a file.
Routine ZarvoAnalytics::WaitForRequest(HttpCall call, Post post, bool isOfflineRequest_) {
  co_await call;
  const HttpResponse& response = call.Response();
  // This comes before the post can be filed below, so that OnQuit does not file it again.
  if (!isOfflineRequest_) std::erase_if(unanswered, [&](const Post& sent) { return sent.uniqueKey == post.uniqueKey; });

  if (post.webRequestType == WebRequestType::SESSION) {
    // A session needs "200" somewhere in the body as well as a request that did not fail. An event
    // needs only the latter.
    const bool created = !response.Failed() && Text::Contains(response.body, "200");
    sessionStatus = created ? SESSION_CREATION_STATUS::SESSION_CREATED : SESSION_CREATION_STATUS::SESSION_NOT_CREATED;
    if (created) DebugError("isSessionCreatedSuccessfully true");
  }

  if (response.Failed()) {
    DebugLog("ZarvoAnalytics API Response FAIL: " + response.error);
    if (isOfflineRequest_) {
      DebugError("Offline Enry Also Not Send");
    } else {
      SaveOffLineAnalytic(post);
    }
    co_return;
  }

  DebugLog("ZarvoAnalytics API Response Success" + response.body);
  if (!isOfflineRequest_) co_return;
  DebugLog("<color=red> ZarvoAnalytics API Response Success :: isOfflineRequest_ </color>");
  RemoveOfflineEntry(post.uniqueKey);
}
}  // namespace Zarvix
