#pragma once

#include <string>
#include <vector>

#include "analytics/consent_queue.h"
#include "engine/base/containers.h"
#include "engine/net/http.h"
#include "engine/scene/component.h"

namespace Zarvix {
// The client of the game's own analytics server: one form to start the session and one for each
// event. No frame waits for an answer. A post that fails is filed, and sent again at the next start.
class ZarvoAnalytics : public Component {
 public:
  enum class WebRequestType { SESSION = 0, EVENT = 1 };
  enum class SESSION_CREATION_STATUS { SESSION_CREATED = 0, SESSION_NOT_CREATED = 1, NONE = 2 };

  // Describes a post that has yet to go out, so `isSuccess` is never set.
  struct Result {
    bool isSuccess = false;
    std::string message;
    std::string json;
  };

  // One post, as it is sent and as it is filed. The key joins the headers only on the way out.
  struct OfflineAnalyticConatainerObject {
    std::string uniqueKey;
    WebRequestType webRequestType = WebRequestType::SESSION;
    std::string formData;
    OrderedMap<std::string, std::string> headers;
  };

  // What one offline file holds, oldest first.
  struct OfflineAnalyticConatainerList {
    std::vector<OfflineAnalyticConatainerObject> OfflineAnalyticConatainerObjectlist;
  };

  SESSION_CREATION_STATUS sessionStatus = SESSION_CREATION_STATUS::NONE;

  static Ref<ZarvoAnalytics> Instance();
  // The UTC time at which it was first asked for.
  static const std::string& UniqueAnalyticssessionId();

  // `parameters` is the event's name and at least twenty more. `onComplete` runs before the post.
  void LogEvent(const std::vector<std::string>& parameters, const std::function<void(const Result&)>& onComplete);
  void InitAnalytic(float delayInSeconds) { StartRoutine(StartSession(delayInSeconds)); }
  void CheckForOfflineEntry() { StartRoutine(UpdateOfflineAnalyticRequest()); }

  static void SaveOffLineAnalytic(const OfflineAnalyticConatainerObject& post);
  static void RemoveOfflineEntry(const std::string& guid_);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override { untilConsent.Release(); }
  void OnQuit() override;

 private:
  using Post = OfflineAnalyticConatainerObject;

  // Takes out every stretch from a `begin` to the next `end`.
  static std::string RemoveBetween(std::string s, char begin, char end);

  Routine StartSession(float delayInSeconds);
  Routine UpdateOfflineAnalyticRequest();
  void SendForm(WebRequestType webRequestType, const HttpFields& form);
  void SendWWWRequest(const Post& post, bool isOfflineRequest_);
  Routine WaitForRequest(HttpCall call, Post post, bool isOfflineRequest_);

  static inline Ref<ZarvoAnalytics> instance;
  std::string osVersion;
  ConsentQueue untilConsent;
  // First attempts that are still under way.
  std::vector<Post> unanswered;
};
}  // namespace Zarvix
