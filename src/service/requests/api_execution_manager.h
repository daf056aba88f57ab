#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "service/requests/current_request.h"

namespace Zarvix {
// The one road from the kit to the network. It sends queued requests a few at a time, allows more
// at once while answers come fast, and sends failures again before it gives up.
class APIExecutionManager : public Component {
 public:
  // Success, the URL less the service URL, the URL, and the result's code and message.
  using APIExecutionStatusEvent = Callback<bool, const std::string&, const std::string&, int, const std::string&>;

  static inline Callback<int> OnOverrideMaxConcurrentApiCount;
  APIExecutionStatusEvent OnAPIExecutionStatus;
  Callback<> OnRequestAdded;
  // How many slots may be filled now.
  int m_concurrentApiCount = 0;

  void Init();
  void AddRequestToQueue(std::shared_ptr<CurrentRequest> a_request, bool a_isNewRequest);

  void OnCreate() override { Init(); }

 private:
  void RequestAdded();
  void ValidateConcurrentApiSlots();
  void OverrideMaxConcurrentApiCount(int _value);
  Routine ExecuteActiveRequests();
  Routine ExecuteRequest(std::shared_ptr<CurrentRequest> request);
  static int GetTimeoutMultiplier(int _attempt) { return _attempt <= 0 ? 1 : 2; }
  // False when the send is worth repeating.
  static bool OnResponse(const HttpResponse& web, CurrentRequest& request);
  void OnRequestCompleted(bool a_success, int a_id);
  void AdaptConcurrency(bool success, float seconds);
  void Finish(const CurrentRequest& request, bool success);

  int m_maxConcurrentApiCount = 1;
  // Fast successes since the concurrency last changed.
  int m_concurrentApiCountMonitor = 0;
  std::vector<std::shared_ptr<CurrentRequest>> m_activeRequests;
  std::deque<std::shared_ptr<CurrentRequest>> m_requestQueue;
  RoutineHandle pump;
};
}  // namespace Zarvix
